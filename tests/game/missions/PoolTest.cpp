/*
 * Checks two helpers of a mission: a pool that hands out ready-made copies of objects, and a tap
 * handler that casts a ray from the pointer and collects the pickup it meets. The pool creates its
 * copies when its object becomes active and treats an inactive copy as free, so the caller's
 * activation is what takes one. The tap tests place boxes in front of a camera, move the pointer,
 * run the pick and read from a probe whether it was told; new or moved boxes get a frame first so
 * that the ray can find them.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/missions/CustomInputHandler.h"
#include "game/missions/PoolingManager.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::PoolingManager;
using Vendrel::PoolObjectType;

struct Pool : ::testing::Test {
    testing_support::GameRuntime t;
    // The manager's instance is static and outlives a test, so it is cleared before the next one
    // makes its own.
    Pool() { PoolingManager::ResetStatics(); }

    // These initialisers use t, so t has to stay declared above them.
    engine::GameObject* crate = t.runtime.CreateObject("Crate");
    engine::GameObject* truck = t.runtime.CreateObject("Truck");

    // A manager whose pools exist before it wakes, as when a scene builds it.
    PoolingManager* MakeManager(std::vector<PoolingManager::PoolObject> pools) {
        engine::GameObject* go = t.runtime.CreateObject("Pools");
        // Activating the object is what wakes the manager. Added to an active one, it would wake
        // with no pools and create nothing.
        go->SetActive(false);
        auto* manager = go->AddComponent<PoolingManager>();
        manager->pools = std::move(pools);
        go->SetActive(true);
        return manager;
    }
};

TEST_F(Pool, CreationMakesInactiveChildrenNamedAfterTheirKind) {
    // The middle pool asks for 3 copies of a null object: its list stays empty and the pool after
    // it is still filled.
    PoolingManager* manager = MakeManager({{"crates", PoolObjectType::PickUp, crate, 4, {}},
                                           {"missing", PoolObjectType::Enemy, nullptr, 3, {}},
                                           {"trucks", PoolObjectType::Helicopter, truck, 1, {}}});
    ASSERT_EQ(manager->pools[0].list.size(), 4u);
    EXPECT_TRUE(manager->pools[1].list.empty());
    ASSERT_EQ(manager->pools[2].list.size(), 1u);
    for (const auto& pool : manager->pools)
        for (const auto& copy : pool.list) {
            EXPECT_FALSE(copy->ActiveSelf());
            EXPECT_EQ(copy->transform()->Parent(), manager->transform());
        }
    // The name comes from the kind, not from the pool's own "crates" or the source object's
    // "Crate".
    EXPECT_EQ(manager->pools[0].list[3]->Name(), "PickUp");
    EXPECT_EQ(manager->pools[2].list[0]->Name(), "Helicopter");
    EXPECT_EQ(PoolingManager::Instance(), manager);
}

TEST_F(Pool, HandsOutFreeCopiesPlacedAndStillInactive) {
    PoolingManager* manager = MakeManager({{"crates", PoolObjectType::PickUp, crate, 2, {}}});
    const auto& list = manager->pools[0].list;
    const engine::Vec3 at(1, 2, 3);
    const engine::Quat turned = engine::Euler(0, 90, 0);

    engine::GameObject* first = manager->getPoolObject(PoolObjectType::PickUp, at, turned);
    ASSERT_EQ(first, list[0].Get());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_NEAR(glm::distance(first->transform()->Position(), at), 0.0f, 1e-5f);
    // poolObject keeps the last hand-out. A full pool and an unknown kind, tried below, both give
    // back that same object, so a caller may get one that is in use.
    EXPECT_EQ(manager->poolObject.Get(), first);
    EXPECT_EQ(manager->getPoolObject(PoolObjectType::PickUp, at, turned), first);  // not taken until activated

    first->SetActive(true);
    EXPECT_EQ(manager->getPoolObject(PoolObjectType::PickUp, at, turned), list[1].Get());
    list[1]->SetActive(true);
    // Everything in use after a hand-out: the last one again, where it is.
    EXPECT_EQ(manager->getPoolObject(PoolObjectType::PickUp, {9, 9, 9}, turned), list[1].Get());
    EXPECT_NEAR(glm::distance(list[1]->transform()->Position(), at), 0.0f, 1e-5f);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(manager->getPoolObject(PoolObjectType::Enemy, at, turned), list[1].Get());  // no such pool
}

// With size 0 and no earlier hand-out to fall back on, the pool makes one copy and keeps it in its
// list. The full pool above, by contrast, stays at 2.
TEST_F(Pool, AnEmptyPoolGrowsWhileNothingWasHandedOut) {
    PoolingManager* manager = MakeManager({{"crates", PoolObjectType::PickUp, crate, 0, {}}});
    const engine::Vec3 at(4, 0, 0);
    engine::GameObject* made = manager->getPoolObject(PoolObjectType::PickUp, at, engine::Identity());
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(manager->pools[0].list.size(), 1u);
    EXPECT_EQ(manager->pools[0].list[0].Get(), made);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(made->Name(), "PickUp");
    EXPECT_NEAR(glm::distance(made->transform()->Position(), at), 0.0f, 1e-5f);
}

// Stands in for the extra pickup: it answers "Picked".
struct PickProbe : engine::Component {
    int picks = 0;
    void Picked() { ++picks; }
    // The name registered here is how the pick reaches Picked and how it tells a pickup from other
    // colliders: an object that doesn't answer to it is passed over.
    void Reflect(engine::Reflector& r) override { r.Method("Picked", &PickProbe::Picked); }
};

struct TapPick : ::testing::Test {
    static constexpr int kPickLayer = 8;
    testing_support::GameRuntime t;
    Vendrel::CustomInputHandler* handler = nullptr;

    void SetUp() override {
        engine::Runtime& rt = t.runtime;
        // A fixed size, because the tests aim by pixel: half of 800 and half of 600 give the 400,
        // 300 used for the centre.
        rt.GetScreen().width = 800;
        rt.GetScreen().height = 600;
        engine::GameObject* cam = rt.CreateObject("Camera");
        cam->Tag("MainCamera");
        cam->AddComponent<engine::Camera>();
        handler = rt.CreateObject("Tap")->AddComponent<Vendrel::CustomInputHandler>();
        handler->layerHit = 1 << kPickLayer;
        // Point the pointer at the middle of the screen, straight ahead.
        rt.Get<engine::InputSystem>().PointerMove(engine::InputSystem::kMousePointer, {400, 300});
        t.Frames(1);
    }

    engine::BoxCollider* Box(float distance, int layer) {
        engine::GameObject* go = t.runtime.CreateObject("Box");
        go->Layer(layer);
        go->transform()->Position(engine::kForward * distance);
        auto* box = go->AddComponent<engine::BoxCollider>();
        t.Frames(1);
        return box;
    }
};

TEST_F(TapPick, PicksTheExtraPickupUnderThePointerAndDisablesItsCollider) {
    engine::BoxCollider* box = Box(3.0f, kPickLayer);
    auto* probe = box->gameObject()->AddComponent<PickProbe>();
    handler->GetInputMousePosition();
    EXPECT_EQ(probe->picks, 1);
    // Switched off so that a second tap can't collect it again.
    EXPECT_FALSE(box->Enabled());
}

// The pick layer also holds the ammunition and grenade boxes' triggers: a tap
// must leave them collectable and reach the pickup behind.
TEST_F(TapPick, WhatIsNoPickupIsLeftAloneAndThePickupBehindIsTaken) {
    // The crate at 2 is nearer than the pickup at 4, so the pick has to go on past the first hit.
    engine::BoxCollider* crate = Box(2.0f, kPickLayer);
    crate->IsTrigger(true);
    engine::BoxCollider* pickup = Box(4.0f, kPickLayer);
    auto* probe = pickup->gameObject()->AddComponent<PickProbe>();
    handler->GetInputMousePosition();
    EXPECT_TRUE(crate->Enabled());
    EXPECT_EQ(probe->picks, 1);
    EXPECT_FALSE(pickup->Enabled());
}

// Screen points from the pointer are y-up; the pick must not mirror them.
TEST_F(TapPick, AnOffCentreTapPicksTheBoxUnderIt) {
    struct Case {
        float height;  // of the box tapped, metres
    } cases[] = {{1.2f}, {-1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        engine::BoxCollider* above = Box(3.0f, kPickLayer);
        above->transform()->Position({0.0f, 1.2f, 3.0f});
        // Half a unit high, the upper box spans 0.95 to 1.45 and the lower one the same below
        // zero. A ray through the centre misses both, and a mirrored one picks the wrong probe.
        above->Size({0.5f, 0.5f, 0.5f});
        engine::BoxCollider* below = Box(3.0f, kPickLayer);
        below->transform()->Position({0.0f, -1.2f, 3.0f});
        below->Size({0.5f, 0.5f, 0.5f});
        auto* upper = above->gameObject()->AddComponent<PickProbe>();
        auto* lower = below->gameObject()->AddComponent<PickProbe>();
        // The boxes were moved after Box ran its frame; this one brings physics up to their new
        // places.
        t.Frames(1);
        // The camera's screen points are window pixels, y down.
        const engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint({0.0f, c.height, 3.0f});
        t.runtime.Get<engine::InputSystem>().PointerMove(engine::InputSystem::kMousePointer, {screen.x, screen.y});
        t.Frames(1);
        handler->GetInputMousePosition();
        EXPECT_EQ(upper->picks, c.height > 0 ? 1 : 0);
        EXPECT_EQ(lower->picks, c.height > 0 ? 0 : 1);
        t.runtime.Destroy(above->gameObject());
        t.runtime.Destroy(below->gameObject());
        t.Frames(1);
    }
}

TEST_F(TapPick, IgnoresWhatIsTooFarOrOnAnotherLayer) {
    // Each case fails one condition: 8 units is beyond reach on the right layer (4 was still
    // picked above), and 3 is near enough but layer 0 is outside the mask.
    struct Case {
        float distance;
        int layer;
    } cases[] = {{8.0f, kPickLayer}, {3.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        engine::BoxCollider* box = Box(c.distance, c.layer);
        auto* probe = box->gameObject()->AddComponent<PickProbe>();
        handler->GetInputMousePosition();
        EXPECT_EQ(probe->picks, 0);
        EXPECT_TRUE(box->Enabled());
        t.runtime.Destroy(box->gameObject());
        t.Frames(1);
    }
}

TEST_F(TapPick, ATapOnTheSceneCallsThePick) {
    engine::BoxCollider* box = Box(3.0f, kPickLayer);
    auto* probe = box->gameObject()->AddComponent<PickProbe>();
    engine::InputSystem& input = t.runtime.Get<engine::InputSystem>();
    // No direct call here: the press at the centre must reach the handler through the input
    // system, and pick once.
    input.PointerDown(engine::InputSystem::kMousePointer, {400, 300});
    t.Frames(1);
    EXPECT_EQ(probe->picks, 1);
}

}  // namespace
