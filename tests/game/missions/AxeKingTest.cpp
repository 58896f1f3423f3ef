// The third mission, whose last wave holds the axe king, played to its end with
// what a new player owns by then: the stock pistol and the run's grenade. The
// axe king heals to full whenever a hit leaves it at half health or less, so
// only a blow bigger than half its health kills it: a grenade at its head.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenario/ScenarioRunner.h"
#include "game/GameTypes.h"
#include "game/ai/BasicAI.h"
#include "game/ai/BossManager.h"
#include "game/ai/ZombiesManger.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::AI::BossManager;

bool Alive(engine::GameObject& enemy) {
    if (!enemy.ActiveInHierarchy()) return false;
    if (auto* z = enemy.GetComponent<Vendrel::AI::ZombiesManger>()) return z->isAlive;
    if (auto* b = enemy.GetComponent<BossManager>()) return b->isAlive;
    if (auto* d = enemy.GetComponent<Vendrel::AI::BasicAI>()) return d->isAlive;
    return false;
}

// The head collider of the body the enemy shows.
engine::Transform* HeadOf(engine::GameObject& enemy) {
    for (engine::BoxCollider* part : enemy.GetComponentsInChildren<engine::BoxCollider>())
        if (part->gameObject()->Name() == "Head") return part->transform();
    return nullptr;
}

struct AxeKingMission : ::testing::Test {
    testing_support::GameRuntime t;
    Vendrel::GameController* gc = nullptr;
    playercontroller* player = nullptr;
    engine::Transform* camera = nullptr;

    void SetUp() override {
        Vendrel::SelectMission(t.runtime, 3);
        ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
        t.Frames(1);
        gc = Vendrel::GameController::Instance();
        player = gc->playerController.Get();
        camera = player->mycamera.Get();
    }

    // The nearest living enemy of the wave released last.
    engine::GameObject* Nearest() {
        auto& handler = *gc->missionHandler;
        if (handler.currentWave < 1) return nullptr;
        engine::GameObject* best = nullptr;
        float bestDistance = 1e9f;
        for (const auto& e : handler.waves[std::size_t(handler.currentWave - 1)].waveEnemies) {
            if (!e || !Alive(*e->gameObject())) continue;
            const float d = engine::Distance(e->Position(), player->transform()->Position());
            if (d < bestDistance) best = e->gameObject(), bestDistance = d;
        }
        return best;
    }

    // Turns the body and the camera to look at `point` (what a drag on the look area does).
    void LookAt(const engine::Vec3& point) {
        const engine::Vec3 d = point - camera->Position();
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z)));
        player->transform()->Rotation(engine::Euler(0.0f, yaw, 0.0f));
        camera->LocalEulerAngles({pitch, 0.0f, 0.0f});
    }
};

TEST_F(AxeKingMission, TheStockPistolAndTheRunsGrenadeWinIt) {
    auto& settings = *gc->playerSettings;
    auto& handler = *gc->missionHandler;
    ASSERT_EQ(handler.waves.back().currentType, Vendrel::Missions::MissionHandler::WaveType::Boss);
    bool thrown = false, axeKingSeen = false;
    const int kFrames = 60 * 240;
    int frame = 0;
    for (; frame < kFrames && !gc->IsEnd; ++frame) {
        settings.fire1 = false;
        settings.throwGrenade = false;
        engine::GameObject* target = Nearest();
        const bool walking = player->GetComponent<engine::NavMeshAgent>()->Enabled();
        if (target && !walking) {
            engine::Transform* head = HeadOf(*target);
            auto* boss = target->GetComponent<BossManager>();
            const bool axeKing = boss && boss->bossType == BossManager::BossType::AxeKing;
            axeKingSeen = axeKingSeen || axeKing;
            const float distance = engine::Distance(target->transform()->Position(), player->transform()->Position());
            if (axeKing && !thrown && distance < 9.0f) {
                // Straight up: it comes down beside the player as the axe king arrives.
                LookAt(camera->Position() + engine::Vec3(0.0f, 10.0f, 0.3f));
                settings.throwGrenade = true;
                thrown = true;
            } else if (head && !axeKing) {
                LookAt(head->Position());
                settings.fire1 = true;
            } else if (head) {
                LookAt(head->Position());  // its heal makes pistol rounds useless
            }
        }
        ASSERT_TRUE(player->IsAlive) << "the player died at frame " << frame << " with "
                                     << handler.KillCount() << " kills";
        t.Frames(1);
    }
    EXPECT_TRUE(axeKingSeen);
    EXPECT_TRUE(gc->IsEnd) << "not over after " << frame / 60 << " s, " << handler.KillCount() << " kills";
    t.Frames(60 * 6);
    engine::GameObject* completed = engine::ScenarioRunner::FindByPath("Canvas/Mission Completed");
    ASSERT_NE(completed, nullptr);
    EXPECT_TRUE(completed->ActiveInHierarchy());
    EXPECT_EQ(handler.KillCount(), handler.getMissionEnemies());
}

}  // namespace
