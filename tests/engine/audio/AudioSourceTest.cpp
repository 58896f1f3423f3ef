/*
 * Checks when a source counts as playing and where it stands in its clip, by stepping the runtime
 * frame by frame at 60 a second. The clock tests run once with no output and once on the null
 * device, and expect the same frame counts from both, so playing state must not depend on a device
 * making progress. They look one frame before an expected end and again on it, which catches an
 * error of a single frame. The last test covers the fields instead: read from a template, then
 * copied to an instance.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"

namespace audio_test {
namespace {

using engine::AudioOutput;

// Playing states follow the clock alike without a device and with one.
class AudioSourceClock : public AudioFixture, public ::testing::WithParamInterface<AudioOutput> {
protected:
    void SetUp() override {
        Audio().Output(GetParam());
        ASSERT_EQ(Audio().Output(), GetParam()) << testing::PrintToString(t.runtime.Log().Lines());
        // A source that measured its position from the start of the clock, not from its own Play,
        // would be 7 frames off in these tests.
        t.Frames(7);  // start away from zero
    }
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceClock, ::testing::Values(AudioOutput::None, AudioOutput::Device),
                         [](const auto& info) { return info.param == AudioOutput::None ? "NoDevice" : "NullDevice"; });

TEST_P(AudioSourceClock, StopsAfterItsLengthDividedByPitch) {
    struct Case {
        float pitch;
        int frames;  // at 60 a second
    };
    engine::AudioSource* source = Source(Tone("second", 1.0));
    // Frames are 60 / pitch. Time is a position in the clip, so halfway reads 0.5 at any pitch: at
    // pitch 2, 15 frames are 0.25 s of clock and 0.5 s of clip.
    for (const Case c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{0.5f, 120}}) {
        SCOPED_TRACE(c.pitch);
        source->Pitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        t.Frames(c.frames / 2);
        EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
        // Together with the first half this stops one frame short of the end, so the single frame
        // after it must be the one that finishes the clip.
        t.Frames(c.frames / 2 - 1);
        EXPECT_TRUE(source->IsPlaying());
        t.Frames(1);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->Time(), 0.0f);
    }
}

TEST_P(AudioSourceClock, ALoopPlaysUntilTheLoopIsTurnedOffThenFinishesItsPass) {
    engine::AudioSource* source = Source(Tone("second", 1.0));
    source->Loop(true);
    source->Play();
    // 2.5 s: two whole passes and half of the third, so Time reads 0.5 and not 2.5. With the loop
    // off, 30 frames of that pass remain, stepped below as 29 and 1.
    t.Frames(150);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    source->Loop(false);
    t.Frames(29);
    EXPECT_TRUE(source->IsPlaying());
    t.Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceClock, OneShotsOverlapAndNeitherPauseNorPlayCutsThem) {
    engine::AudioClip* second = Tone("second", 1.0);
    engine::AudioSource* source = Source(Tone("tenth", 0.1));
    source->PlayOneShot(second);
    t.Frames(30);
    source->PlayOneShot(second, 0.5f);
    // Voices are counted with a device alone; the playing states must hold for both outputs.
    if (GetParam() == AudioOutput::Device) {
        EXPECT_EQ(Audio().VoicesInUse(), 2);
    }
    source->Play();   // the main clip of 0.1 s over the one-shots
    source->Pause();  // holds the main clip only
    // The first one-shot ended at frame 60 and the second, started at frame 30, ends at 90. This
    // step reaches 89, where the second is all that keeps the source playing, as the main clip is
    // paused.
    t.Frames(59);
    EXPECT_TRUE(source->IsPlaying());  // the second one-shot ends 90 frames in
    t.Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    // Play and Pause came with no frame between them, so all 6 frames of the 0.1 s clip are left:
    // 5 and then 1.
    source->UnPause();  // the main clip had 0.1 s left
    t.Frames(5);
    EXPECT_TRUE(source->IsPlaying());
    t.Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceClock, PauseHoldsThePositionUntilUnPause) {
    engine::AudioSource* source = Source(Tone("second", 1.0));
    source->Play();
    t.Frames(30);
    source->Pause();
    // A source paused by itself does not count as playing, unlike one held by the listener's
    // pause, which still does.
    EXPECT_FALSE(source->IsPlaying());
    t.Frames(100);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // The 100 paused frames do not count: 30 were played before the pause, so 30 remain.
    t.Frames(29);
    EXPECT_TRUE(source->IsPlaying());
    t.Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceClock, ListenerPauseFreezesEveryPlayingState) {
    engine::AudioSource* music = Source(Tone("second", 1.0));
    engine::AudioSource* effects = Source();
    music->Play();
    effects->PlayOneShot(Tone("half", 0.5));
    t.Frames(15);
    Audio().Paused(true);
    // Five seconds, far longer than either clip, so a clock that kept running would have ended
    // both.
    t.Frames(300);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.25f, 1e-4f);
    engine::AudioSource* late = Source(Tone("tenth", 0.1));
    late->Play();  // starts frozen at its beginning
    t.Frames(60);
    EXPECT_EQ(late->Time(), 0.0f);
    EXPECT_TRUE(late->IsPlaying());

    Audio().Paused(false);
    // Frames owed after the pause: late has its full 6, effects 30 - 15 = 15 and music 60 - 15 =
    // 45. The steps below, 6, 8, 1 and 30, land on each of these ends.
    t.Frames(6);
    EXPECT_FALSE(late->IsPlaying());
    t.Frames(8);
    EXPECT_TRUE(effects->IsPlaying());  // 29 of its 30 frames
    t.Frames(1);
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    t.Frames(30);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_P(AudioSourceClock, TheClockIsRealTimeWhateverTheTimeScaleOrTheDevice) {
    engine::AudioSource* source = Source(Tone("second", 1.0));
    // Together with the paused device this stops the other two things the position could be read
    // from, scaled game time and device progress; the one-second clip must still end after 60
    // frames.
    t.runtime.GetTime().TimeScale(0.0f);
    Audio().PauseDevice(true);  // the app in the background
    source->Play();
    t.Frames(60);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioSourceClock, StopDisablingAndANewClipEndTheSound) {
    engine::AudioClip* second = Tone("second", 1.0);
    engine::AudioSource* source = Source(second);
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->PlayOneShot(second);
    source->Clip(Tone("tenth", 0.1));  // the main clip stops, the one-shot goes on
    t.Frames(59);
    EXPECT_TRUE(source->IsPlaying());
    // Time belongs to the main clip, so 0 shows that the new clip was set but not started, while
    // IsPlaying is true because of the one-shot.
    EXPECT_EQ(source->Time(), 0.0f);
    source->Clip(second);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Playing on an inactive object is refused with a log line, and the request must not hold a
    // voice, as the count below checks.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(t.runtime.Log().Contains("disabled and cannot play"));
    if (GetParam() == AudioOutput::Device) {
        EXPECT_EQ(Audio().VoicesInUse(), 0);
    }
}

TEST_P(AudioSourceClock, PlaysOnAwakeEachTimeItIsEnabled) {
    engine::AudioSource* source = Source(Tone("second", 1.0));
    source->PlayOnAwake(true);
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    t.Frames(30);
    // Switching the component off and on starts the clip over just as switching the object does.
    // Had it resumed, Time would be 0.5 after the 30 frames played.
    source->Enabled(false);
    source->Enabled(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
}

class AudioSourceFields : public AudioFixture {};

TEST_F(AudioSourceFields, AreReadFromContentAndCopiedWithTheObject) {
    Audio().Output(AudioOutput::None);
    // Tone writes assets/beep.json, so it has to run before the template that refers to it is
    // loaded. The copy must then hold this very clip object, not a second one.
    engine::AudioClip* clip = Tone("beep", 1.0);
    std::filesystem::create_directories(content / "templates");
    testing_support::WriteFile(content / "templates" / "speaker.json", R"({"object": {"name": "speaker", "components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": "assets/beep.json"}, "volume": 0.25, "pitch": 9,
         "loop": true, "playOnAwake": true, "mute": true}}]}})");
    engine::Ref<engine::GameObject> speaker = t.runtime.GetContent().Template("templates/speaker.json");
    ASSERT_TRUE(speaker);
    engine::GameObject* copy = t.runtime.Instantiate(*speaker);
    auto* source = copy->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_EQ(source->Volume(), 0.25f);
    // The 9 in the file is above the limit, so the value read is held to kMaxPitch.
    EXPECT_EQ(source->Pitch(), engine::AudioSource::kMaxPitch);
    EXPECT_TRUE(source->Loop());
    EXPECT_TRUE(source->Mute());
    EXPECT_TRUE(source->IsPlaying());  // played on awake
}

}  // namespace
}  // namespace audio_test
