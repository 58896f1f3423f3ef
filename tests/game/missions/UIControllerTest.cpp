/*
 * Checks the in-mission display from inside a running mission: banners, the shield countdown, the
 * fire toggle, the pause screen and the offer to revive for a video. The revive tests are the
 * involved ones. Die puts the player in the state of a first death, WatchVideo adds a callback to
 * AdsManager and asks for a video, and EndVideo plays the ad network's answer and gives the
 * manager a frame to pass it on. The callback must be gone once the offer's video is settled, or a
 * later video would pay for the revive.
 */
#include "MissionScene.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "game/ads/AdsManager.h"
#include "game/missions/SoundController.h"

namespace missions_test {
namespace {

using Vendrel::AdsManager;

class Display : public MissionScene {
public:
    void SetUp() override {
        MissionScene::SetUp();
        AddMission({{2}});
        Begin();
    }
    AdsManager* MakeAds(bool videoReady) {
        auto network = std::make_unique<engine::ScriptedAdNetwork>();
        // Taken before the move: the runtime owns the network afterwards, and ads is a view of it
        // for the test to steer. The network goes in before the manager is created.
        ads = network.get();
        ads->Ready(engine::AdUnit::RewardedVideo, videoReady);
        t.runtime.Ads(std::move(network));
        return t.runtime.CreateObject("AdsManager")->AddComponent<AdsManager>();
    }
    // Ends the video on screen and lets the manager hand the result over.
    void EndVideo(engine::AdResult result) {
        ads->Finish(result);
        t.Frames(1);
    }
    engine::ScriptedAdNetwork* ads = nullptr;
    // The player's first death, as the player shows it.
    void Die() {
        player->IsAlive = false;
        player->hitpoints = 0.0f;
        ui->watchVideoPanel->SetActive(true);
        // Time stands still while the offer is up, so a scale of 1 later shows that the offer was
        // closed.
        engine::GetTime().TimeScale(0.0f);
    }
};

TEST_F(Display, ABannerShownOneSecondAfterAnotherIsHiddenByTheFirstOnesTimer) {
    engine::GameObject* banner = ui->headShot.Get();
    ui->OnHeadShot("head shot");
    EXPECT_TRUE(banner->ActiveSelf());
    Seconds(1.0);
    ui->OnHeadShot("explosion");
    EXPECT_EQ(TextIn(banner)->Value(), "explosion");
    EXPECT_TRUE(banner->ActiveSelf());
    // The first banner's timer runs out at 2 s and takes the second down after 1 s on screen.
    Seconds(1.0);
    EXPECT_FALSE(banner->ActiveSelf());
}

TEST_F(Display, AShieldAddedWhileOneRunsLengthensTheCountdown) {
    engine::GameObject* group = ui->shieldTime->transform()->Parent()->gameObject();
    const float from = Time();
    ui->ActivePlayerShield(30.0f);
    EXPECT_EQ(player->damageType, playercontroller::DamageType::MagicMode);
    EXPECT_TRUE(group->ActiveSelf());
    Seconds(10.0);
    ui->ActivePlayerShield(20.0f);
    t.Frames(1);
    // 30 - 10 leaves 20, and 20 more make 40; the whole run is then 10 + 40 = 50 s, as checked
    // below.
    EXPECT_EQ(ui->shieldTime->Value(), "00 : 40");
    RunUntil([&] { return !ui->isShieldON; }, 60.0);
    EXPECT_NEAR(Time() - from, 50.0f, 2.5f / 60.0f);
    EXPECT_EQ(player->damageType, playercontroller::DamageType::Normal);
    EXPECT_FALSE(group->ActiveSelf());
}

TEST_F(Display, AutoFireToggleShowsItsStateAndLetsGoOfFireOnlyWhenTurnedOff) {
    engine::Transform& toggle = *ui->buttonAutoFire->transform();
    struct Step {
        bool on;
        const char* label;
    };
    // The cases follow on from each other: the first click turns auto fire on, the second off.
    // fire1 is pressed anew before each, so its value afterwards shows whether the click let go of
    // it.
    for (const Step step : {Step{true, "AUTO FIRE"}, Step{false, "MANUAL FIRE"}}) {
        gc->playerSettings->fire1 = true;
        ui->OnAutoFireClick();
        EXPECT_EQ(player->IsAutoFire, step.on);
        EXPECT_EQ(toggle.GetChild(0)->GetComponent<engine::Text>()->Value(), step.label);
        EXPECT_EQ(toggle.GetChild(1)->gameObject()->ActiveSelf(), step.on);
        EXPECT_EQ(toggle.GetChild(2)->gameObject()->ActiveSelf(), !step.on);
        EXPECT_EQ(gc->playerSettings->fire1, step.on);
    }
}

TEST_F(Display, CrossHairTurnsBlackFromMissionSixteen) {
    const engine::Color before = ui->crossHairImage->Color();
    ui->CrossHairColor(15);
    EXPECT_EQ(ui->crossHairImage->Color(), before);
    ui->CrossHairColor(16);
    EXPECT_EQ(ui->crossHairImage->Color(), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(Display, PauseShowsTheSoundSettingsAndAppliesTheSlidersOnResume) {
    auto* sounds = engine::Instantiate(*t.runtime.GetContent().Template("templates/SoundController.json"))
                       ->GetComponent<Vendrel::SoundController>();
    // Set before the pause, since the sliders take their positions from the controller as the
    // screen opens.
    sounds->SetMusicVolume(0.6f);
    sounds->SetSoundVolume(0.4f);
    ui->OnPausedButtonClick();
    ASSERT_TRUE(paused->gameObject()->ActiveSelf());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(paused->musicSlider->Value(), 0.6f);
    EXPECT_FLOAT_EQ(paused->soundSlider->Value(), 0.4f);
    EXPECT_FLOAT_EQ(paused->sensitivitySlider->Value(), 0.5f);

    paused->musicSlider->Value(0.2f);
    paused->soundSlider->Value(0.3f);
    paused->sensitivitySlider->Value(0.9f);
    EXPECT_FLOAT_EQ(sounds->soundVolume, 0.4f);  // nothing applies while the screen is open
    paused->OnResumeButtonClick();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(paused->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(sounds->musicVolume, 0.2f);
    EXPECT_FLOAT_EQ(sounds->soundVolume, 0.3f);
    EXPECT_FLOAT_EQ(Vendrel::SoundController::getSensitivity(), 0.9f);
}

TEST_F(Display, ReviveWithoutAVideoLogsAndLeavesTheOfferOpen) {
    Die();
    ui->WatchVideo();  // no ads manager at all
    MakeAds(false);
    ui->WatchVideo();
    EXPECT_TRUE(t.runtime.Log().Contains("No VIdeo"));
    EXPECT_TRUE(ui->watchVideoPanel->ActiveSelf());
    // No callback may stay behind when no video starts; one would fire at the next video's end.
    EXPECT_TRUE(AdsManager::OnRewardedVideoCallBack.Empty());
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(Display, ACompletedReviveVideoRestoresThePlayerAndAnUnfinishedOneChangesNothing) {
    AdsManager* manager = MakeAds(true);
    Die();
    ui->WatchVideo();
    EXPECT_EQ(manager->_rewardType, RewardType::Cash);
    EXPECT_EQ(manager->_rewardValue, 100);
    // A skipped video drops the callback and leaves the offer open, so the player can try again
    // below.
    EndVideo(engine::AdResult::Skipped);
    EXPECT_TRUE(AdsManager::OnRewardedVideoCallBack.Empty());
    EXPECT_TRUE(ui->watchVideoPanel->ActiveSelf());
    EXPECT_FALSE(player->IsAlive);
    ui->missionCompleted->OnWatchVideoClick();  // another screen's video pays the revive nothing
    EndVideo(engine::AdResult::Completed);
    EXPECT_FALSE(player->IsAlive);

    ui->WatchVideo();
    ui->WatchVideo();  // refused while the first shows; the first still pays once
    t.Frames(1);
    // The refused second call must neither add nor drop a callback: two would revive twice, none
    // would leave a watched video unpaid.
    EXPECT_EQ(AdsManager::OnRewardedVideoCallBack.Count(), 1u);
    EXPECT_FALSE(player->IsAlive);
    EndVideo(engine::AdResult::Completed);
    EXPECT_TRUE(AdsManager::OnRewardedVideoCallBack.Empty());
    EXPECT_TRUE(player->IsAlive);
    // Set on both ways out of the offer, by a finished video here and by NO in the next test.
    EXPECT_TRUE(player->isVideoPOP);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000.0f);
    EXPECT_FALSE(ui->watchVideoPanel->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(gc->IsEnd);
}

TEST_F(Display, DecliningTheReviveLosesTheRunAndDropsAVideoLeftUnfinished) {
    MakeAds(true);
    Die();
    ui->WatchVideo();
    // Declining has to remove the callback itself, because the video ends after the run is lost.
    ui->NO();  // the video is still up
    EXPECT_TRUE(player->isVideoPOP);
    EXPECT_FALSE(ui->watchVideoPanel->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(gc->IsEnd);
    EndVideo(engine::AdResult::Completed);  // finished after the run was lost: pays nothing
    EXPECT_FALSE(player->IsAlive);
    EXPECT_TRUE(AdsManager::OnRewardedVideoCallBack.Empty());
    RunUntil([&] { return Failed()->ActiveSelf(); }, 6.0);
}

TEST_F(Display, KillCounterHidesExactlyWhenAllAreDead) {
    struct Case {
        int killed, max;
        const char* text;
        bool shown;
    };
    engine::GameObject* group = ui->killCountText->transform()->Parent()->gameObject();
    // Counts are padded to two digits and grow past them, as in 123. The last case follows a
    // hidden one, so it also shows the counter coming back.
    for (const Case c :
         {Case{2, 10, "02 / 10", true}, Case{10, 10, "10 / 10", false}, Case{7, 123, "07 / 123", true}}) {
        ui->ShowKillCount(c.killed, c.max);
        EXPECT_EQ(ui->killCountText->Value(), c.text);
        EXPECT_EQ(group->ActiveSelf(), c.shown);
    }
}

}  // namespace
}  // namespace missions_test
