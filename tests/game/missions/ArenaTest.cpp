/*
 * Loads the gameplay scene once and probes the place of each wave and each enemy listed in it
 * against both the navigation mesh and the physics world. The probes are expectations, so one run
 * reports every bad place by mission, wave and enemy name.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/data/GameData.h"
#include "game/missions/MissionHandler.h"
#include "support/GameRuntime.h"

namespace {

constexpr int kGroundMask = ~(1 << 14);  // not the released wave's own hit boxes

// Every career mission: where the player fights and where each enemy enters.
TEST(Arena, EveryWavePositionAndEnemyStandsOnGroundAndOnTheNavMesh) {
    testing_support::GameRuntime t;
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
    t.Frames(1);
    auto& nav = t.runtime.Get<engine::NavigationSystem>();
    ASSERT_NE(nav.CurrentNavMesh(), nullptr);
    auto& physics = t.runtime.Get<engine::PhysicsWorld>();
    // The flag includes inactive objects, which matters because only the selected mission's
    // handler stays active.
    const auto handlers = engine::FindObjectsOfType<Vendrel::Missions::MissionHandler>(true);
    auto* data = t.runtime.GetContent().AssetAs<Vendrel::GameData>("assets/GameData.json");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(handlers.size(), data->missions.size());
    // The ray starts 1 above the point and is 3 long, so it reaches 2 below it. The hit must lie
    // under 0.1 in height, so a point on top of a crate 0.8 high fails even if the mesh is near.
    auto standsWell = [&](const engine::Vec3& p) {
        engine::NavMeshHit hit;
        engine::RaycastHit ground;
        return nav.SamplePosition(p, 0.5f, hit) &&
               physics.Raycast(p + engine::Vec3(0, 1, 0), {0, -1, 0}, ground, 3.0f, kGroundMask) &&
               ground.point.y < 0.1f;
    };
    for (auto* handler : handlers)
        for (const auto& wave : handler->waves) {
            EXPECT_TRUE(standsWell(wave.wavePosition->Position())) << handler->gameObject()->Name() << " " << wave.name;
            for (const auto& enemy : wave.ShowEnemies)
                EXPECT_TRUE(standsWell(enemy->transform()->Position()))
                    << handler->gameObject()->Name() << " " << wave.name << " " << enemy->Name();
        }
}

}  // namespace
