/*
 * Checks how the sound controller spreads two stored volumes over its music source, its effects
 * source and the global listener, and how it finds clips by type. Make creates a controller from
 * the template, and it reads the volumes in GameData as it wakes, so a test has to store them
 * beforehand. The effects volume also drives the registered sources. The last test leaves the
 * fixture and loads whole scenes to see that no clip is rendered without a sound device.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Api.h"
#include "game/missions/SoundController.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::SoundController;
using Type = SoundController::SoundType;

struct Sound : ::testing::Test {
    testing_support::GameRuntime t;
    engine::Ref<engine::GameObject> tmpl;
    Vendrel::GameData* data = nullptr;

    void SetUp() override {
        tmpl = t.runtime.GetContent().Template("templates/SoundController.json");
        ASSERT_TRUE(tmpl);
        data = t.runtime.GetContent().AssetAs<Vendrel::GameData>("assets/GameData.json");
        ASSERT_NE(data, nullptr);
    }
    SoundController* Make() { return engine::Instantiate(*tmpl)->GetComponent<SoundController>(); }
    float Listener() { return t.runtime.Get<engine::AudioSystem>().ListenerVolume(); }
};

// The effects volume chosen on the pause screen survives the next scene load.
TEST_F(Sound, EachStoredVolumeSetsItsOwnChannel) {
    // Two different numbers, so that a swapped channel would show.
    data->MusicVolume(0.8f);
    data->SoundVolume(0.3f);
    SoundController* s = Make();
    EXPECT_FLOAT_EQ(s->musicVolume, 0.8f);
    EXPECT_FLOAT_EQ(s->musicSource->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(s->soundVolume, 0.3f);
    EXPECT_FLOAT_EQ(s->soundSource->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(Listener(), 0.3f);
    EXPECT_FLOAT_EQ(data->SoundVolume(), 0.3f);
}

TEST_F(Sound, EffectsVolumeIsTheMasterVolume) {
    SoundController* s = Make();
    s->SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(Listener(), 0.3f);
    EXPECT_FLOAT_EQ(s->musicSource->Volume(), data->MusicVolume());  // music keeps its own
}

// Volume follows the effects volume; pitch stays the source's own, so a quiet
// setting neither slows the effects nor, at 0, keeps a one-shot from ending.
TEST_F(Sound, RegisteredSourcesFollowTheEffectsVolumeAndDeadOnesAreDropped) {
    SoundController* s = Make();
    s->SetSoundVolume(0.5f);
    auto* a = t.runtime.CreateObject("gun")->AddComponent<engine::AudioSource>();
    auto* b = t.runtime.CreateObject("feet")->AddComponent<engine::AudioSource>();
    a->Pitch(1.2f);
    s->AddAudioSource(a);
    s->AddAudioSource(b);
    EXPECT_FLOAT_EQ(a->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(a->Pitch(), 1.2f);
    EXPECT_FLOAT_EQ(b->Pitch(), 1.0f);
    // Destroyed at once, not at the end of the frame, so the controller is left holding a dead
    // entry. By the end of the volume update below it is dropped: 2 entries become 1.
    t.runtime.DestroyImmediate(b->gameObject());
    s->SetSoundVolume(0.0f);
    s->SetSoundListVolume();
    EXPECT_FLOAT_EQ(a->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(a->Pitch(), 1.2f);
    EXPECT_EQ(s->soundsList.size(), 1u);
}

TEST_F(Sound, AOneShotEndsAtZeroEffectsVolume) {
    SoundController* s = Make();
    s->SetSoundVolume(0.0f);
    auto* source = t.runtime.CreateObject("hurt")->AddComponent<engine::AudioSource>();
    s->AddAudioSource(source);
    engine::AudioClip* clip = s->GetClip(Type::Click);
    ASSERT_NE(clip, nullptr);
    source->Clip(clip);
    source->Play();
    // The clip's length plus 0.1 s, in frames of 1/60 s: a clip of 0.5 s would get 36. The extra
    // covers the rounding down.
    t.Frames(int((clip->Length() + 0.1f) * 60.0f));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, ClipsPlayByTypeAndMissingTypesPlayNothing) {
    SoundController* s = Make();
    EXPECT_NE(s->GetClip(Type::Click), nullptr);
    // With its entry gone the type has no clip; PlaySound then leaves the source alone instead of
    // playing null.
    s->audios.erase(s->audios.begin() + 3);  // the click entry
    EXPECT_EQ(s->GetClip(Type::Click), nullptr);
    s->PlaySound(Type::Click);
    EXPECT_FALSE(s->soundSource->IsPlaying());
    s->PlayMusic(Type::GamePlay);
    EXPECT_TRUE(s->musicSource->IsPlaying());
    t.Frames(600);  // the music loops
    EXPECT_TRUE(s->musicSource->IsPlaying());
    s->PlaySound(Type::PopUp);
    EXPECT_TRUE(s->soundSource->IsPlaying());
}

TEST_F(Sound, SecondControllerLeavesButStillSetsTheListener) {
    SoundController* first = Make();
    data->SoundVolume(0.25f);
    // The first controller was made before the stored value changed, so the 0.25 comes from the
    // second, which is gone within a frame and leaves the instance to the first.
    engine::Ref<SoundController> second(Make());
    EXPECT_FLOAT_EQ(Listener(), 0.25f);
    t.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundController::Instance(), first);
}

TEST_F(Sound, SensitivityIsWrittenButStartsAtHalfEachRun) {
    // Read before a controller exists: the value is static.
    EXPECT_FLOAT_EQ(SoundController::getSensitivity(), 0.5f);
    Make()->SetSensitivity(0.9f);
    EXPECT_FLOAT_EQ(t.runtime.Prefs().GetFloat("Sensitivity"), 0.9f);
    EXPECT_FLOAT_EQ(SoundController::getSensitivity(), 0.9f);
}

}  // namespace

namespace {

// Rendering a sound costs start-up time: a run without a sound device renders
// none, from the menu through a mission under way with its music and groans.
TEST(HeadlessSound, TheMenuAndAMissionRenderNoSound) {
    testing_support::GameRuntime t;
    for (const char* scene : {"MainMenu", "GamePlay"}) {
        // Asserted, because a scene that failed to load would render nothing and pass.
        ASSERT_TRUE(t.runtime.Scenes().LoadScene(scene)) << t.runtime.Scenes().LastError();
        t.Frames(300);
    }
    // The cache folder is the evidence: its absence after 300 frames, 5 s, in each scene means no
    // clip was written there.
    EXPECT_FALSE(std::filesystem::exists(t.runtime.Data().Root() / "sound-cache")) << "a clip was rendered";
}

}  // namespace
