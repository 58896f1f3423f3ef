/*
 * Renders the mix into memory and judges it by loudness. Each test first measures a baseline RMS
 * of its own and then expects later renders to be a multiple of it, so the checks do not depend on
 * the absolute level of a clip. A render moves the mix forward, so the order of the Rms calls
 * matters: each one hears the stretch after the last, including any fade still running.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace audio_test {
namespace {

using engine::AudioOutput;

// Checks of what actually reaches the speakers, through the loopback output.
class AudioMix : public AudioFixture {
protected:
    void SetUp() override {
        Audio().Output(AudioOutput::Loopback);
        // Read back because asking for an output does not prove it was opened; the log lines
        // printed on failure show why.
        ASSERT_EQ(Audio().Output(), AudioOutput::Loopback) << testing::PrintToString(t.runtime.Log().Lines());
    }
    // RMS of the left channel over the next `frames`.
    float Rms(int frames = 8192) {
        // Two floats a frame, left first, so the left channel sits at the even indices.
        std::vector<float> stereo(std::size_t(frames) * 2);
        Audio().RenderLoopback(stereo);
        double sum = 0.0;
        for (int i = 0; i < frames; ++i) sum += double(stereo[std::size_t(i) * 2]) * stereo[std::size_t(i) * 2];
        return float(std::sqrt(sum / frames));
    }
};

TEST_F(AudioMix, VolumesScaleTheSignal) {
    engine::AudioSource* source = Source(Clip("music", R"({"synth": "music_gameplay"})"));
    source->Play();
    const float full = Rms();
    ASSERT_GT(full, 0.05f);
    struct Case {
        const char* what;
        float volume, listener, oneShotScale;
        bool mute;
        float ratio;
    };
    // A oneShotScale of 0 means the main clip is played instead. The ratio is the product of the
    // volumes in force: 0.5 on the source and 0.5 on the listener give 0.25.
    const Case cases[] = {
        {"source at 0.5", 0.5f, 1.0f, 0.0f, false, 0.5f},
        {"listener at 0.5", 1.0f, 0.5f, 0.0f, false, 0.5f},
        {"both at 0.5", 0.5f, 0.5f, 0.0f, false, 0.25f},
        {"muted", 1.0f, 1.0f, 0.0f, true, 0.0f},
        {"one-shot at 0.5", 1.0f, 1.0f, 0.5f, false, 0.5f},
        {"one-shot on a source at 0.5", 0.5f, 1.0f, 1.0f, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->Volume(c.volume);
        source->Mute(c.mute);
        Audio().ListenerVolume(c.listener);
        // Same samples as the full-volume render: played again from the start.
        if (c.oneShotScale > 0.0f) {
            // Stop ends the main clip and any one-shot left from the case before; otherwise they
            // would sound under the new one-shot and raise the RMS.
            source->Stop();
            source->PlayOneShot(source->Clip(), c.oneShotScale);
        } else {
            source->Play();
        }
        EXPECT_NEAR(Rms(), c.ratio * full, 0.03f * full);
    }
}

TEST_F(AudioMix, OneShotsSumAndTheListenerPauseSilencesEverything) {
    engine::AudioClip* tone = Tone("tone", 2.0, 0.25f);
    engine::AudioSource* source = Source();
    source->PlayOneShot(tone);
    const float one = Rms();
    ASSERT_GT(one, 0.02f);
    source->Stop();
    source->PlayOneShot(tone);
    source->PlayOneShot(tone);  // in phase: twice the amplitude
    EXPECT_NEAR(Rms(), 2.0f * one, 0.05f * one);

    Audio().Paused(true);
    // Rendered and dropped, since the tail of the fade would otherwise count in the next
    // measurement.
    Rms(512);  // the fade to silence
    EXPECT_LT(Rms(), 0.01f * one);
    Source()->PlayOneShot(tone);  // waits for the listener
    EXPECT_LT(Rms(), 0.01f * one);
    Audio().Paused(false);
    EXPECT_GT(Rms(), 1.5f * one);  // all three, out of phase
    source->Stop();
    // Stop ended both one-shots of the first source; the single tone left belongs to the second
    // source.
    EXPECT_NEAR(Rms(), one, 0.05f * one);
}

TEST_F(AudioMix, ABusyMixCutsOldOneShotsButNeverALoop) {
    engine::AudioSource* music = Source(Tone("loop", 1.0, 0.5f));
    music->Loop(true);
    music->Play();
    const float alone = Rms();
    engine::AudioClip* faint = Tone("faint", 2.0, 0.001f);
    // With the loop this asks for nine sounds more than there are voices. Each one-shot has 1/500
    // of the loop's amplitude, so the RMS stays near `alone` if the loop survives and collapses if
    // its voice is taken.
    for (int i = 0; i < engine::AudioSystem::kMaxVoices + 8; ++i) Source()->PlayOneShot(faint);
    EXPECT_EQ(Audio().VoicesInUse(), engine::AudioSystem::kMaxVoices);
    EXPECT_NEAR(Rms(), alone, 0.1f * alone);
}

}  // namespace
}  // namespace audio_test
