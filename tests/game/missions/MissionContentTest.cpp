// What the shipped missions hold and how it plays in the gameplay scene.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/input/InputSystem.h"
#include "engine/scenario/ScenarioRunner.h"
#include "game/GameTypes.h"
#include "game/ai/ZombiesManger.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/ShadowEnemy.h"
#include "game/player/playercontroller.h"
#include "support/GameRuntime.h"

namespace {

using Start = Vendrel::AI::ZombiesManger::ZombiesStart;

struct Missions : ::testing::Test {
    testing_support::GameRuntime t;

    // The mission is chosen before the scene loads, so the scene comes up with it. A failed
    // assertion here leaves only this helper, not the test that called it.
    void Play(int mission) {
        Vendrel::SelectMission(t.runtime, mission);
        ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
        t.Frames(1);
    }
    void Seconds(double s) { t.Frames(int(s * 60.0)); }
    // The zombies of the wave released last, with how each was placed to enter.
    std::vector<std::pair<Vendrel::AI::ZombiesManger*, Start>> Released() {
        // Needs at least one released wave. `currentWave` counts released waves, so 1 means
        // `waves[0]`, while 0 would wrap to a huge index in the cast.
        auto& handler = *Vendrel::GameController::Instance()->missionHandler;
        std::vector<std::pair<Vendrel::AI::ZombiesManger*, Start>> out;
        const auto& wave = handler.waves[std::size_t(handler.currentWave - 1)];
        // The two lists run in parallel: enemy i came from placeholder i. Pairs that lack either
        // component are left out.
        for (std::size_t i = 0; i < wave.waveEnemies.size(); ++i) {
            auto* zombie = wave.waveEnemies[i]->GetComponent<Vendrel::AI::ZombiesManger>();
            auto* spawn = wave.ShowEnemies[i]->GetComponent<Vendrel::ShadowEnemy>();
            if (zombie && spawn) out.emplace_back(zombie, spawn->zombies.start);
        }
        return out;
    }
};

TEST_F(Missions, WalkersEnterStandingLeapingOrClimbingOutOfTheGround) {
    std::set<Start> used;
    Play(1);
    for (auto* handler : engine::FindObjectsOfType<Vendrel::Missions::MissionHandler>(true))
        for (const auto& wave : handler->waves)
            for (const auto& spawn : wave.ShowEnemies)
                if (auto* s = spawn->GetComponent<Vendrel::ShadowEnemy>();
                    s && s->enemyType == Vendrel::ShadowEnemy::EnemyType::Zombies)
                    used.insert(s->zombies.start);
    // Comparing whole sets fails on a start that no mission uses as well as on one that is not
    // expected.
    EXPECT_EQ(used, (std::set<Start>{Start::Idle, Start::Jump, Start::UnderGround}));
}

TEST_F(Missions, ALeaperLandsAheadOnTheGroundAndAClimberRisesThenBothHunt) {
    Play(3);  // its first wave holds one of each
    const auto zombies = Released();
    Vendrel::AI::ZombiesManger *leaper = nullptr, *climber = nullptr;
    for (auto [zombie, start] : zombies) {
        if (start == Start::Jump) leaper = zombie;
        if (start == Start::UnderGround) climber = zombie;
    }
    ASSERT_NE(leaper, nullptr);
    ASSERT_NE(climber, nullptr);
    // Position and direction are taken before any further frame, since the leap changes where the
    // zombie stands.
    const engine::Vec3 from = leaper->transform()->Position();
    const engine::Vec3 ahead = leaper->transform()->Forward();
    t.Frames(20);
    EXPECT_TRUE(climber->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("ClimbOut"));
    // Stops as soon as the leap is over and gives up after 180 frames, three seconds, so a stuck
    // leaper fails the checks below and does not hang the test.
    for (int i = 0; i < 180 && leaper->zombieStart != Start::Idle; ++i) t.Frames(1);  // until it has entered
    const engine::Vec3 landed = leaper->transform()->Position();
    // The dot product keeps only the part of the movement along the old forward direction: 2.8
    // ahead passes, and a drift sideways does not count.
    EXPECT_NEAR(glm::dot(landed - from, ahead), 3.0f, 0.5f);
    EXPECT_NEAR(landed.y, 0.0f, 0.1f);
    Seconds(2.0);
    for (auto* zombie : {leaper, climber}) {
        EXPECT_EQ(zombie->zombieStart, Start::Idle);
        EXPECT_TRUE(zombie->GetComponent<engine::NavMeshAgent>()->Enabled());
    }
}

TEST_F(Missions, TheMeleeKeyStrikesWithTheFirearmsMeleeArm) {
    Play(1);
    Seconds(1.0);  // the pistol is up
    engine::GameObject* arm =
        engine::ScenarioRunner::FindByPath("Player/Head/Main Camera/Weapon Camera/Weapon Root/Melee Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FALSE(arm->ActiveSelf());
    auto& input = t.runtime.Get<engine::InputSystem>();
    input.Key(engine::KeyCode::F, true);
    // The arm is expected within two frames of the press, and a second later it must be hidden
    // again without further input.
    t.Frames(2);
    input.Key(engine::KeyCode::F, false);
    EXPECT_TRUE(arm->ActiveSelf());
    Seconds(1.0);
    EXPECT_FALSE(arm->ActiveSelf());
}

}  // namespace
