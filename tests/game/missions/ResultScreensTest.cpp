/*
 * Checks what the completed screen shows and stores once a mission is over, and how the unlock
 * banner moves. The screen is switched on by hand after the mission data and counters are set, and
 * a frame later its texts and the stored totals are read. The banner runs on scaled game time, so
 * its test steers it by the time scale.
 */
#include "MissionScene.h"
#include "game/missions/UnlockMessage.h"

namespace missions_test {
namespace {

using Results = MissionScene;

TEST_F(Results, CompletedScreenShowsTheMissionsFiguresAndTheRunsTime) {
    AddMission({{9}});
    data->detail.selectedMission.Enemy = 7;
    data->detail.selectedMission.Cash = 250;
    Begin();
    Handler().EnemyKilled(true);
    Handler().EnemyKilled(true);
    Handler().EnemyKilled(true);
    // 75.4 s is 1 min 15.4 s and the fraction is dropped. The 0.4 also leaves room for the frame
    // that follows, which must not tip it to 16.
    gc->gameStartTime = Time() - 75.4f;
    Completed()->SetActive(true);
    t.Frames(1);
    auto* screen = ui->missionCompleted.Get();
    EXPECT_EQ(screen->killsText->Value(), "07");  // the configured count, not the kills
    EXPECT_EQ(screen->headShotText->Value(), "03");
    EXPECT_EQ(screen->cashText->Value(), "250");
    EXPECT_EQ(screen->timeText->Value(), "00:01:15");
    EXPECT_EQ(t.runtime.Prefs().GetInt("GameCash"), 350);
}

TEST_F(Results, ReplayingAnOlderMissionCreditsButUnlocksNothing) {
    AddMission({{1}});
    AddMission({{1}});
    data->detail.unlockedMission = 3;
    data->detail.selectedMission.No = 2;
    Begin();
    Completed()->SetActive(true);
    t.Frames(1);
    // Mission 2 lies below the unlocked 3, so the key must not be written at all; comparing its
    // value would miss a rewrite of the same number.
    EXPECT_FALSE(t.runtime.Prefs().HasKey("UnlockedMission"));
    EXPECT_EQ(t.runtime.Prefs().GetInt("GameXP"), 105);
}

TEST_F(Results, CompletedButtonsLetTimeRunAgain) {
    AddMission({{1}});
    Begin();
    for (auto press : {&Vendrel::MissionCompleted::OnRestartButtonClick, &Vendrel::MissionCompleted::OnNextButtonClick,
                       &Vendrel::MissionCompleted::OnHomeButtonClick}) {
        // Stopped again for each button, since the one before has set it back to 1.
        engine::GetTime().TimeScale(0.0f);
        (ui->missionCompleted.Get()->*press)();
        EXPECT_EQ(TimeScale(), 1.0f);
    }
}

TEST_F(Results, UnlockBannerSlidesInStaysFourSecondsOfGameTimeAndLeaves) {
    Begin();
    auto* object = Child(root, "Unlock");
    object->SetActive(false);
    auto* banner = object->AddComponent<Vendrel::UnlockMessage>();
    auto* panel = Child(object, "Panel");
    banner->title = Child(panel, "Title")->AddComponent<engine::Text>();
    banner->messageType = Child(panel, "Type")->AddComponent<engine::Text>();
    banner->startPosition = {0.0f, 300.0f, 0.0f};
    // Turns false when the banner is destroyed, where the plain pointer would dangle.
    engine::Ref<Vendrel::UnlockMessage> alive(banner);

    engine::GetTime().TimeScale(0.0f);
    banner->Show("Zombie Hunter", nullptr, "Achievement Unlocked");
    EXPECT_EQ(banner->title->Value(), "Zombie Hunter");
    EXPECT_EQ(banner->messageType->Value(), "Achievement Unlocked");
    ASSERT_TRUE(banner->panelRect);  // the first child, taken when shown
    Seconds(10.0);                   // frozen time: it stays where it started
    EXPECT_TRUE(alive);
    EXPECT_EQ(panel->transform()->LocalPosition(), banner->startPosition);

    engine::GetTime().TimeScale(1.0f);
    Seconds(1.0);
    EXPECT_LT(engine::Magnitude(panel->transform()->LocalPosition()), 1e-3f);
    // 1.0 + 3.4 = 4.4 s and it is still there; 0.2 later, at 4.6 s, it is gone. The ten frozen
    // seconds count for nothing.
    Seconds(3.4);
    EXPECT_TRUE(alive);
    Seconds(0.2);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace missions_test
