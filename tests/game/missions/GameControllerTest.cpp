/*
 * Drives the game controller through a run on a small scene: picking the mission, building its
 * waves and ending in victory or defeat. Tests add missions and set the saved choice first, then
 * call Begin, because the controller reads both when it starts. After GameWin or GameLose they
 * step frames until a condition holds, first the midpoint of the change to the closing shot and
 * then the result screen.
 */
#include "MissionScene.h"

namespace missions_test {
namespace {

// --- choosing the mission -----------------------------------------------------

struct Choice {
    // Mission numbers count from 1, so 0 is already outside the list.
    int selected;
    int played;
};

class MissionChoice : public MissionScene, public ::testing::WithParamInterface<Choice> {};

TEST_P(MissionChoice, NumbersOutsideTheListPlayMissionOne) {
    AddMission({{2}, {1}});
    AddMission({{1}, {1}});
    data->detail.selectedMission.No = GetParam().selected;
    Begin();
    EXPECT_EQ(gc->missionNo, GetParam().played);
    // Handlers are indexed from 0, so mission n is at n - 1. With two missions the other one is at
    // 2 - n: playing 1 checks index 1, playing 2 checks index 0.
    MissionHandler* played = handlers[GetParam().played - 1];
    EXPECT_EQ(gc->missionHandler.Get(), played);
    EXPECT_TRUE(played->gameObject()->ActiveSelf());
    EXPECT_FALSE(handlers[2 - GetParam().played]->gameObject()->ActiveSelf());
    // The player stands where the first wave is fought.
    const engine::Transform& first = *played->waves[0].wavePosition;
    EXPECT_EQ(playerObject->transform()->Position(), first.Position());
    EXPECT_LT(engine::Angle(playerObject->transform()->LocalRotation(), first.LocalRotation()), 0.01f);
}

// With two missions, 0 and 3 lie just outside the list on either side and both fall back to 1.
INSTANTIATE_TEST_SUITE_P(Selected, MissionChoice,
                         ::testing::Values(Choice{0, 1}, Choice{1, 1}, Choice{2, 2}, Choice{3, 1}));

struct Rampage {
    int unlocked;
    bool shown;
};

class RampageBanner : public MissionScene, public ::testing::WithParamInterface<Rampage> {};

// The selected mission stays 3 in both cases and only the unlocked number changes, so replaying
// mission 3 after unlocking 4 shows no banner.
TEST_P(RampageBanner, ShowsOnlyWhileMissionThreeIsTheNewest) {
    for (int i = 0; i < 3; ++i) AddMission({{1}});
    data->detail.selectedMission.No = 3;
    data->detail.unlockedMission = GetParam().unlocked;
    Begin();
    EXPECT_EQ(ui->headShot->ActiveSelf(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(TextIn(ui->headShot.Get())->Value(), "rampage mode");
    }
}

INSTANTIATE_TEST_SUITE_P(Unlocked, RampageBanner, ::testing::Values(Rampage{3, true}, Rampage{4, false}));

// --- building the waves -------------------------------------------------------

using Building = MissionScene;

TEST_F(Building, EveryEnemyIsBuiltInactiveFromItsPlaceholder) {
    AddMission({{3}, {2}});
    // Activation alone builds the enemies of all waves; releasing them waits for the first frame.
    // Checking between the two shows that they are built inactive.
    root->SetActive(true);  // created, not started
    ASSERT_EQ(Enemies(0).size(), 3u);
    ASSERT_EQ(Enemies(1).size(), 2u);
    for (int w = 0; w < 2; ++w)
        for (std::size_t e = 0; e < Enemies(w).size(); ++e) {
            engine::GameObject* enemy = Enemies(w)[e]->gameObject();
            EXPECT_FALSE(enemy->ActiveSelf());
            EXPECT_EQ(enemy->transform()->Parent(), Handler().transform());
            // Health rises by one with the index, so the third enemy must have 42. A mixed-up
            // order or one placeholder used for all would show.
            EXPECT_FLOAT_EQ(enemy->GetComponent<Vendrel::AI::ZombiesManger>()->health, 40.0f + float(e));
        }
    t.Frames(1);  // start releases the first wave only
    EXPECT_TRUE(Enemies(0)[2]->gameObject()->ActiveSelf());
    EXPECT_FALSE(Enemies(1)[0]->gameObject()->ActiveSelf());
}

TEST_F(Building, PlacedEnemiesAreTakenAsTheyStand) {
    MissionHandler* h = AddMission({{0}});
    // Must be set before Begin, since the waves are built when the scene is activated.
    h->IsPlacedEnemy = true;
    auto* standing = Child(h->gameObject(), "Standing zombie");
    standing->AddComponent<Vendrel::AI::ZombiesManger>();
    h->waves[0].ShowEnemies = {standing};
    Begin();
    ASSERT_EQ(Enemies(0).size(), 1u);
    EXPECT_EQ(Enemies(0)[0]->gameObject(), standing);
    EXPECT_EQ(h->transform()->ChildCount(), 2);  // the wave's place and the zombie: nothing was created
}

// --- ending the run -------------------------------------------------------------

using Ending = MissionScene;

TEST_F(Ending, VictoryShotThenTheCompletedScreenWithTimeFrozenAndTheRewardsCreditedOnce) {
    AddMission({{1}});
    Begin();
    // Read before the win, because the player object is switched off and the victory figure takes
    // over its place.
    const engine::Vec3 stand = playerObject->transform()->Position();
    gc->GameWin();
    RunUntil([&] { return !midpoint.times.empty(); });
    EXPECT_FALSE(Handler().gameObject()->ActiveSelf());
    EXPECT_FALSE(playerObject->ActiveSelf());
    EXPECT_TRUE(gc->tpsMain->ActiveSelf());
    EXPECT_EQ(gc->tpsMain->transform()->Position(), stand);
    EXPECT_FALSE(ScreenObject(Screen::FPSHUD)->ActiveSelf());
    EXPECT_TRUE(RigAnimator()->GetBool("GameWin"));
    EXPECT_FALSE(Completed()->ActiveSelf());

    const float shot = RunUntil([&] { return Completed()->ActiveSelf(); });
    // Allows one and a half frames (0.025 s) either way, since the screen can only appear on a
    // whole frame.
    EXPECT_NEAR(shot, 2.5f, 1.5f / 60.0f);
    EXPECT_EQ(TimeScale(), 0.0f);
    t.Frames(1);  // the screen starts and credits
    // Showing the screen again must not credit the reward a second time, so the amounts below
    // still hold the reward once.
    Completed()->SetActive(false);
    Completed()->SetActive(true);
    t.Frames(60);
    engine::PrefStore& prefs = t.runtime.Prefs();
    EXPECT_EQ(prefs.GetInt("GameCash"), 100 + data->SelectedMission().Cash);
    EXPECT_EQ(prefs.GetInt("GameXP"), 5 + data->SelectedMission().Xp);
    EXPECT_EQ(prefs.GetInt("UnlockedMission"), 2);
    EXPECT_EQ(prefs.GetInt("current Level"), 1);
    EXPECT_FALSE(Failed()->ActiveSelf());
}

// Unlike a victory, a defeat leaves the mission and its enemies active behind the shot.
TEST_F(Ending, DeathShotRisesTheCameraForThreeSecondsThenTheFailedScreen) {
    AddMission({{2}});
    Begin();
    gc->GameLose();
    RunUntil([&] { return !midpoint.times.empty(); });
    EXPECT_TRUE(gc->zombies->ActiveSelf());
    EXPECT_TRUE(Handler().gameObject()->ActiveSelf());  // the enemies keep moving
    EXPECT_TRUE(RigAnimator()->GetBool("GameLose"));
    EXPECT_FALSE(ScreenObject(Screen::FPSHUD)->ActiveSelf());

    const float rise = RunUntil([&] { return Failed()->ActiveSelf(); });
    EXPECT_NEAR(rise, 3.0f, 2.5f / 60.0f);
    const engine::Vec3 above = gc->tpsMain->transform()->Position() + engine::Vec3(0.0f, 5.0f, 0.0f);
    // The camera must finish 5 units above the figure, so the rise has ended by the time the
    // screen appears.
    EXPECT_LT(engine::Distance(gc->tpsCamera->transform()->Position(), above), 1e-3f);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(Completed()->ActiveSelf());

    // The failed screen froze time, so replaying has to set the scale back to 1 as well as show
    // the loading screen.
    ui->missionFailed->OnReplayButtonClick();
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(ui->loading->gameObject()->ActiveSelf());
}

TEST_F(Ending, LossDuringABossWaveEndsAsAWin) {
    AddMission({{1, WaveType::Boss}});
    Begin();
    // The boss wave is the only one and is released at the start, which already marks the mission
    // as over. That mark turns the loss below into a win.
    EXPECT_TRUE(Handler().IsGameOver);
    gc->GameLose();
    RunUntil([&] { return Completed()->ActiveSelf(); }, 5.0);
    EXPECT_FALSE(Failed()->ActiveSelf());
    EXPECT_FALSE(gc->zombies->ActiveSelf());
}

class SecondEnd : public MissionScene, public ::testing::WithParamInterface<bool> {};

// Both calls come without a frame between them, so the second arrives while the first ending is
// still under way. It may neither start another change nor bring up its own screen.
TEST_P(SecondEnd, ChangesNothing) {
    const bool winFirst = GetParam();
    AddMission({{1}});
    Begin();
    if (winFirst) {
        gc->GameWin();
        gc->GameLose();
    } else {
        gc->GameLose();
        gc->GameWin();
    }
    engine::GameObject* shown = winFirst ? Completed() : Failed();
    engine::GameObject* other = winFirst ? Failed() : Completed();
    // The limit leaves room for the longer ending, whose shot alone takes 3 s.
    RunUntil([&] { return shown->ActiveSelf(); }, 6.0);
    EXPECT_EQ(midpoint.times.size(), 1u);
    EXPECT_FALSE(other->ActiveSelf());
    // The zombies object is active after a loss and inactive after a win, so it also shows which
    // call took effect.
    EXPECT_EQ(gc->zombies->ActiveSelf(), !winFirst);
}

INSTANTIATE_TEST_SUITE_P(WinFirst, SecondEnd, ::testing::Bool());

}  // namespace
}  // namespace missions_test
