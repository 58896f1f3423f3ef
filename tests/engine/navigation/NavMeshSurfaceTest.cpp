/*
 * Checks how a NavMeshSurface turns the colliders below its object into the mesh that
 * NavigationSystem serves, and how agents behave with and without one. The first test builds its
 * level in code and calls BuildNavMesh itself. The other two load scenes from the fixture folder
 * and expect the mesh to be there without that call, whether the service was requested before the
 * load or only came up during it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Api.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestRuntime.h"

namespace {

using engine::BoxCollider;
using engine::NavMeshAgent;
using engine::NavMeshHit;
using engine::NavMeshSurface;
using engine::Vec3;

void RegisterTypes(engine::TypeRegistry& types) {
    engine::RegisterNavigationTypes(types);
    engine::RegisterPhysicsTypes(types);
}

// Scenes "Arena" (a surface over a floor and a tall crate, with an agent) and
// "Bare" (an agent, no surface).
std::filesystem::path Content() { return std::filesystem::path(VENDREL_TEST_FIXTURES) / "navigation"; }

// Raises the object by half the height, so callers give the point the box stands on. A null parent
// makes an object outside the surface's hierarchy.
BoxCollider* Box(engine::Transform* parent, const Vec3& bottomCenter, const Vec3& size) {
    engine::GameObject* go = engine::Rt().CreateObject("box", parent);
    go->transform()->Position(bottomCenter + Vec3(0, size.y * 0.5f, 0));
    auto* box = go->AddComponent<BoxCollider>();
    box->Size(size);
    return box;
}

bool WalkableAt(const Vec3& floorPoint) {
    NavMeshHit hit;
    // The reach of 0.5 m is shorter than the 1.5 m from the centre of a 3 m crate to its sides, so
    // floor beside a crate does not count as floor under it.
    return engine::Rt().Get<engine::NavigationSystem>().SamplePosition(floorPoint, 0.5f, hit);
}

TEST(NavMeshSurface, TakesTheStaticSolidCollidersUnderItsObjectOnItsLayers) {
    testing_support::TestRuntime t(RegisterTypes);
    engine::GameObject* level = t.runtime.CreateObject("Level");
    auto* surface = level->AddComponent<NavMeshSurface>();
    Box(level->transform(), {0, -1, 0}, {40, 1, 40});
    struct Crate {
        Vec3 at;
        bool blocks;
    };
    const Crate crates[] = {{{-12, 0, 0}, true}, {{-6, 0, 0}, true}, {{0, 0, 0}, false},
                            {{6, 0, 0}, false},  {{12, 0, 0}, true}, {{12, 0, 12}, false}};
    // Takes the place from the table, so the index used below must match the row holding the
    // expected result for that crate.
    auto crate = [&](int i) { return Box(level->transform(), crates[i].at, {3, 3, 3}); };
    crate(0);                                                   // plain
    crate(1)->gameObject()->SetActive(false);                   // inactive still counts
    crate(2)->IsTrigger(true);                                  // a trigger blocks nothing
    crate(3)->gameObject()->AddComponent<engine::Rigidbody>();  // moves: not level geometry
    auto* kinematic = crate(4)->gameObject()->AddComponent<engine::Rigidbody>();
    kinematic->IsKinematic(true);
    crate(5)->gameObject()->Layer(5);
    // Clears bit 5 and leaves the other layers in, which drops only the crate just moved to layer
    // 5. The mask has to be set before the build that reads it.
    surface->Layers(~(1 << 5));
    Box(nullptr, {0, 0, 12}, {3, 3, 3});  // not under the surface

    // Comes after the whole setup, since the mesh reflects the colliders as they are when it is
    // built.
    surface->BuildNavMesh();
    ASSERT_TRUE(t.runtime.Get<engine::NavigationSystem>().CurrentNavMesh());
    EXPECT_TRUE(WalkableAt({0, -0.5f, 8}));
    for (const Crate& c : crates) EXPECT_EQ(WalkableAt(c.at + Vec3(0, -0.5f, 0)), !c.blocks) << c.at.x << "," << c.at.z;
    EXPECT_TRUE(WalkableAt({0, -0.5f, 12}));
}

TEST(NavMeshSurface, LoadedSceneGetsItsMeshAndASceneWithoutSurfaceHasNone) {
    testing_support::TestRuntime t(RegisterTypes, Content());
    auto& nav = t.runtime.Get<engine::NavigationSystem>();
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("Arena"));
    ASSERT_TRUE(nav.CurrentNavMesh());
    auto* agent = engine::FindObjectOfType<NavMeshAgent>();
    ASSERT_TRUE(agent && agent->IsOnNavMesh());
    EXPECT_NEAR(agent->transform()->Position().y, 0.0f, 1e-3f);  // dropped from where the file put it
    EXPECT_FALSE(WalkableAt({4, 0, 4}));                         // inside the crate
    ASSERT_TRUE(agent->SetDestination({8, 0, 8}));
    t.Frames(60);
    // The agent is still under way after 60 frames, so a path that was dropped early would show
    // here.
    EXPECT_TRUE(agent->HasPath());

    ASSERT_TRUE(t.runtime.Scenes().LoadScene("Bare"));
    EXPECT_FALSE(nav.CurrentNavMesh());
    // Looked up again because the earlier pointer refers to the agent of the previous scene.
    agent = engine::FindObjectOfType<NavMeshAgent>();
    ASSERT_TRUE(agent);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    t.Frames(30);
    // Compared exactly: with no mesh to be dropped onto or to walk on, nothing may write the
    // position that the scene gave the agent.
    EXPECT_EQ(agent->transform()->Position(), Vec3(1, 2, 3));
}

TEST(NavMeshSurface, ServiceFirstUsedAfterTheLoadBuildsForTheRunningScene) {
    testing_support::TestRuntime t(RegisterTypes, Content());
    // Unlike the test above, the service is not requested before the load, so it has to build for
    // a scene that is already coming up.
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("Arena"));  // its agent makes the service
    EXPECT_TRUE(t.runtime.Get<engine::NavigationSystem>().CurrentNavMesh());
    EXPECT_TRUE(engine::FindObjectOfType<NavMeshAgent>()->IsOnNavMesh());
}

}  // namespace
