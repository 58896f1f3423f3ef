#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/missions/MissionHandler.h"
#include "support/GameRuntime.h"

namespace {

TEST(Arena, EveryWavePositionStandsOnGroundAndOnTheNavMesh) {
    testing_support::GameRuntime t;
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
    t.Frames(1);
    auto& nav = t.runtime.Get<engine::NavigationSystem>();
    ASSERT_NE(nav.CurrentNavMesh(), nullptr);
    auto& physics = t.runtime.Get<engine::PhysicsWorld>();
    const auto handlers = engine::FindObjectsOfType<Vendrel::Missions::MissionHandler>(true);
    ASSERT_EQ(handlers.size(), 3u);
    for (auto* handler : handlers)
        for (const auto& wave : handler->waves) {
            const engine::Vec3 p = wave.wavePosition->Position();
            engine::NavMeshHit hit;
            EXPECT_TRUE(nav.SamplePosition(p, 1.0f, hit)) << wave.name;
            engine::RaycastHit ground;
            EXPECT_TRUE(physics.Raycast(p + engine::Vec3(0, 1, 0), {0, -1, 0}, ground, 3.0f)) << wave.name;
        }
}

}  // namespace
