#pragma once
// The mission scene on a 60 x 60 m floor (navigation mesh and collider) with
// the game's real boss template, a player with a capsule the bosses' blasts and
// bullets can find, and helpers to spawn, shoot and read the bosses.
#include <string>

#include "../missions/MissionScene.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/TriangleSoup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ai/BossHitPoint.h"
#include "game/ai/BossManager.h"

namespace boss_test {

using engine::Vec3;
using Vendrel::AI::BossHitPoint;
using Vendrel::AI::BossManager;
using Vendrel::AI::Damage;
using Vendrel::AI::HitPart;
using BossType = BossManager::BossType;

class BossScene : public missions_test::MissionScene {
public:
    static constexpr int kKeepers = 8;
    missions_test::MissionHandler* mission = nullptr;
    engine::Ref<engine::GameObject> bossTemplate;

    void SetUp() override {
        MissionScene::SetUp();
        t.runtime.Get<engine::NavigationSystem>().SetNavMesh(
            engine::NavMeshBuilder::Build(nav_fixture::TriangleSoup().Floor(-30, -30, 30, 30), {}));
        auto* floor = Child(root, "Floor");
        floor->transform()->Position({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->Size({60.0f, 1.0f, 60.0f});
        auto* capsule = playerObject->AddComponent<engine::CapsuleCollider>();
        capsule->Center({0.0f, 0.9f, 0.0f});
        capsule->Height(1.8f);
        capsule->Radius(0.4f);
        std::string error;
        bossTemplate = t.runtime.GetContent().Template("templates/Boss.json", &error);
        ASSERT_TRUE(bossTemplate) << error;
        // Zombies, far off and never alert, keep the wave going however many bosses die.
        mission = AddMission({{kKeepers}});
        for (auto& keeper : mission->waves[0].ShowEnemies) keeper->transform()->Position({-25.0f, 0.0f, -25.0f});
    }

    // Starts the run with the player at the origin facing +Z.
    void Play() {
        Begin();
        for (auto& keeper : Enemies(0)) keeper->GetComponent<Vendrel::AI::ZombiesManger>()->IsAlert = false;
        playerObject->transform()->SetPositionAndRotation(Vec3(0.0f), engine::Identity());
    }

    // A boss of `type` at `at`, turned `yaw` degrees away from facing the player
    // at the origin; it wakes at once when the run is on.
    BossManager* Spawn(BossType type, const Vec3& at, bool alert = true, float yaw = 0.0f, float health = 1000.0f) {
        const engine::Quat facing = engine::LookRotation(engine::Normalized(Vec3(-at.x, 0.0f, -at.z)));
        auto* copy = engine::Instantiate(*bossTemplate, at, engine::Euler(0.0f, yaw, 0.0f) * facing, root->transform());
        auto* boss = copy->GetComponent<BossManager>();
        Vendrel::ShadowEnemyBoss data;
        data.type = type;
        data.health = int(health);
        boss->SetBossData(data);
        boss->IsAlert = alert;
        return boss;
    }

    // A hit from the player on the boss's collider of that part.
    void Shoot(BossManager& boss, HitPart part, float value) {
        for (BossHitPoint* point : boss.gameObject()->GetComponentsInChildren<BossHitPoint>()) {
            if (point->part != part) continue;
            Damage shot;
            shot.value = value;
            shot.hitPosition = point->transform()->Position();
            shot.killerTransform = playerObject->transform();
            point->ApplyDamage(shot);
            return;
        }
        ADD_FAILURE() << "no active hit point for part " << int(part);
    }

    float Taken() const { return 1000.0f - player->hitpoints; }
    float FromPlayer(const BossManager& boss) const {
        const Vec3 p = boss.transform()->Position();
        return engine::Distance({p.x, 0.0f, p.z}, playerObject->transform()->Position());
    }
    // Cosine of the angle between the boss's forward and the way to the player.
    float Facing(const BossManager& boss) const {
        Vec3 to = playerObject->transform()->Position() - boss.transform()->Position();
        to.y = 0.0f;
        return glm::dot(boss.transform()->Forward(), engine::Normalized(to));
    }
    static engine::Animator& Anim(BossManager& boss) { return *boss.GetComponent<engine::Animator>(); }
    static int State(BossManager& boss) { return Anim(boss).GetInteger(BossManager::kState); }
};

}  // namespace boss_test
