/*
 * Checks how a mission handler moves through its waves, counts kills and ends the run, on a scene
 * assembled in code. Kills are reported directly to the handler, so no fighting or aiming affects
 * the timing. Frames are then stepped one by one or by the second to see when the next wave or the
 * end arrives.
 */
#include "MissionScene.h"
#include "game/missions/MissionTutorial.h"

namespace missions_test {
namespace {

using Waves = MissionScene;

bool Active(const engine::Ref<engine::Transform>& enemy) { return enemy->gameObject()->ActiveSelf(); }

TEST_F(Waves, NextWaveOneSecondAfterTheLastKillAndTheWinOneSecondAfterTheLastWave) {
    // Two waves of 3 and 2 give the total of 5 that the counter shows from the start.
    AddMission({{3}, {2}});
    Begin();
    engine::Text& counter = *ui->killCountText;
    engine::GameObject* group = counter.transform()->Parent()->gameObject();
    EXPECT_EQ(counter.Value(), "00 / 05");
    EXPECT_TRUE(group->ActiveSelf());

    for (int i = 0; i < 3; ++i) Handler().EnemyKilled(false);
    EXPECT_EQ(counter.Value(), "03 / 05");
    // The 59 frames and then one more pin the release to the 60th frame: earlier or later both
    // fail.
    t.Frames(59);
    EXPECT_FALSE(Active(Enemies(1)[0]));
    EXPECT_EQ(player->targetTransform, nullptr);  // the first wave is fought where the player stands
    t.Frames(1);
    EXPECT_TRUE(Active(Enemies(1)[0]));
    EXPECT_TRUE(Active(Enemies(1)[1]));
    EXPECT_EQ(player->targetTransform, Handler().waves[1].wavePosition);

    for (int i = 0; i < 2; ++i) Handler().EnemyKilled(false);
    EXPECT_EQ(counter.Value(), "05 / 05");
    EXPECT_FALSE(group->ActiveSelf());
    t.Frames(59);
    EXPECT_FALSE(gc->IsEnd);
    t.Frames(1);
    EXPECT_TRUE(gc->IsEnd);
}

// A kill reported twice (or one more after the threshold) must not skip a wave.
TEST_F(Waves, KillsPastTheThresholdReleaseTheNextWaveOnce) {
    // One kill clears the first wave. The repeated one makes two in all, still short of the 1 + 2
    // = 3 that would clear the second wave.
    AddMission({{1}, {2}, {1}});
    Begin();
    Handler().EnemyKilled(false);
    t.Frames(30);
    Handler().EnemyKilled(false);  // the same death again, while the release is pending
    Seconds(1.0);
    EXPECT_TRUE(Active(Enemies(1)[0]));
    EXPECT_FALSE(Active(Enemies(2)[0]));
    EXPECT_EQ(Handler().currentWave, 2);
    // Two more seconds would bring out a second release that was merely delayed.
    Seconds(2.0);
    EXPECT_EQ(Handler().currentWave, 2);
    EXPECT_FALSE(gc->IsEnd);
}

TEST_F(Waves, HeadShotsCountAsKillsToo) {
    AddMission({{3}});
    Begin();
    Handler().EnemyKilled(true);
    EXPECT_EQ(Handler().KillCount(), 1);
    EXPECT_EQ(Handler().headShot, 1);
    Handler().EnemyKilled(false);
    EXPECT_EQ(Handler().KillCount(), 2);
    EXPECT_EQ(Handler().headShot, 1);
}

TEST_F(Waves, ABossWaveSetsIsGameOverUntilASimpleWaveIsReleased) {
    AddMission({{1, WaveType::Boss}, {1}});
    Begin();
    EXPECT_TRUE(Handler().IsGameOver);
    Handler().EnemyKilled(false);
    Seconds(1.0);
    EXPECT_TRUE(Active(Enemies(1)[0]));
    EXPECT_FALSE(Handler().IsGameOver);
}

TEST_F(Waves, TheTutorialHearsOfTheFirstAndTheThirdKillOnly) {
    AddMission({{5}});
    gc->missionTutorial = Child(root, "Tutorial")->AddComponent<Vendrel::MissionTutorial>();
    GameController::hasTutorial = true;
    Begin();
    // `released` tells whether this kill should clear the fire flag. The flag is set again before
    // each kill, so only kills 1 and 3 may leave it false.
    for (bool released : {true, false, true, false}) {
        gc->playerSettings->fire1 = true;
        Handler().EnemyKilled(false);
        EXPECT_EQ(gc->playerSettings->fire1, !released) << "kill " << Handler().KillCount();
    }
}

TEST_F(Waves, FreezingStopsAndRestartsTheWaveReleasedLast) {
    AddMission({{2}, {1}});
    // Activated without running a frame, so the handler exists but has not released a wave when
    // the first freeze comes.
    root->SetActive(true);
    Handler().FreezEnemies(true);  // nothing released yet: nothing to freeze
    t.Frames(1);
    auto zombie = [&](int w, int e) { return Enemies(w)[e]->GetComponent<Vendrel::AI::ZombiesManger>(); };
    // Set by hand so that the freeze has something to clear.
    zombie(0, 0)->IsAlert = true;
    Handler().FreezEnemies(true);
    EXPECT_FALSE(zombie(0, 0)->IsAlert);
    Handler().FreezEnemies(false);
    // Unfreezing alerts this zombie too, although the test never alerted it, while the unreleased
    // second wave stays as it was.
    EXPECT_TRUE(zombie(0, 1)->IsAlert);
    EXPECT_FALSE(zombie(1, 0)->IsAlert);
}

}  // namespace
}  // namespace missions_test
