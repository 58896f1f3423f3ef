/*
 * Loads clips the way content does, through a JSON asset that names a WAV file or a synthesised
 * sound, and checks what the clip then holds. Good files are built in memory from known samples
 * and compared after decoding. Bad sources must still give a clip, an empty one, together with a
 * log line that names both the asset and the cause, so callers need no null check for a broken
 * sound.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace audio_test {
namespace {

class AudioClipTest : public AudioFixture {};

TEST_F(AudioClipTest, ReadsWavFilesOfEachSampleKind) {
    struct Case {
        WavSamples kind;
        int channels, frequency;
        // Error allowed for a sample, set by the step of the format: 1/32767 is about 0.00003 for
        // 16 bits and 1/127 about 0.008 for 8 bits, while floats must come back exactly.
        float tolerance;
    };
    const Case cases[] = {{WavSamples::Int16, 1, 8000, 1e-4f},
                          {WavSamples::Int16, 2, 22050, 1e-4f},
                          {WavSamples::Float32, 2, 44100, 0.0f},
                          {WavSamples::Int8, 1, 11025, 0.01f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // About 0.25 s of frames, each channel its own ramp.
        const int frames = c.frequency / 4;
        std::vector<float> samples;
        // Left climbs from 0 towards 0.75 and right falls from 0 towards -0.5, so swapped or
        // merged channels give wrong values.
        for (int f = 0; f < frames; ++f)
            for (int ch = 0; ch < c.channels; ++ch) samples.push_back((ch ? -0.5f : 0.75f) * float(f) / float(frames));
        engine::AudioClip* clip =
            WavClip(fmt::format("clip{}", n++), WavBytes(samples, c.channels, c.frequency, c.kind));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.frequency);
        // Expected from the whole frames written, not from 0.25 s: 22050 / 4 is cut to 5512
        // frames, a little less than a quarter of a second.
        EXPECT_FLOAT_EQ(clip->Length(), float(frames) / float(c.frequency));
        ASSERT_EQ(clip->Samples().size(), samples.size());
        // The stride is odd, so in interleaved stereo the checks alternate between left and right.
        for (std::size_t i = 0; i < samples.size(); i += 97) EXPECT_NEAR(clip->Samples()[i], samples[i], c.tolerance);
    }
}

TEST_F(AudioClipTest, UnreadableSourcesGiveASilentClipAndALogLine) {
    const std::string wav = WavBytes(Sine(0.1, 8000), 1, 8000);
    std::filesystem::create_directories(content / "sounds");
    // The header WavBytes writes is 44 bytes long, so 30 bytes end inside the format chunk, before
    // any sample data.
    testing_support::WriteFile(content / "sounds" / "truncated.wav", wav.substr(0, 30));
    testing_support::WriteFile(content / "sounds" / "noise.wav", "this is not a sound file at all, only text");
    testing_support::WriteFile(content / "sounds" / "surround.wav", WavBytes(std::vector<float>(300, 0.1f), 3, 8000));
    testing_support::WriteFile(content / "outside.wav", wav);
    struct Case {
        const char* fields;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"file": "sounds/missing.wav"})", "sounds/missing.wav"},
        {R"({"file": "sounds/truncated.wav"})", "sounds/truncated.wav"},
        {R"({"file": "sounds/noise.wav"})", "sounds/noise.wav"},
        {R"({"file": "sounds/surround.wav"})", "3 channels"},
        {R"({"file": "sounds/../../outside.wav"})", "outside the content folder"},
        {R"({"file": "/etc/passwd"})", "/etc/passwd is outside the content folder"},
        {R"({"synth": "kazoo_solo"})", "kazoo_solo"},
        {R"({"synth": "pistol_shot", "file": "sounds/shot.wav"})", "not both"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Cleared for each case, so a line logged by an earlier one cannot satisfy the checks
        // below.
        t.runtime.Log().Clear();
        const std::string name = fmt::format("bad{}", n++);
        engine::AudioClip* clip = Clip(name, c.fields);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Length(), 0.0f);
        EXPECT_TRUE(clip->Samples().empty());
        EXPECT_TRUE(t.runtime.Log().Contains(c.logged)) << testing::PrintToString(t.runtime.Log().Lines());
        EXPECT_TRUE(t.runtime.Log().Contains("'" + name + "'"));
    }
    // A silent clip plays nothing and is never "playing".
    engine::AudioSource* source = Source(Clip("bad0", R"({"file": "sounds/missing.wav"})"));
    source->Play();
    source->PlayOneShot(source->Clip());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioClipTest, NamesASynthesisedSound) {
    engine::AudioClip* clip = Clip("shot", R"({"synth": "pistol_shot"})");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    // 0.45 s at 22050 Hz is 9922.5 frames. Rounding to a whole frame moves the length by about
    // 0.00002 s, well within the tolerance.
    EXPECT_NEAR(clip->Length(), 0.45f, 1e-4f);
    float peak = 0.0f;
    for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_FALSE(t.runtime.Log().Contains("[Error]"));
}

}  // namespace
}  // namespace audio_test
