/*
 * Launches a copy of the game's own rocket template over a floor, with or without a wall ahead,
 * and steps frames until it is gone. Hitting the wall must leave exactly one explosion, while
 * running out of time must leave none.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/explosionForce.h"
#include "game/weapons/rocket.h"
#include "support/GameRuntime.h"

namespace {

// The game's rocket fired along +z from 1 m above a floor; a wall may stand in its way.
struct Rocket : ::testing::Test {
    testing_support::GameRuntime t;
    rocket* missile = nullptr;

    void Fire(bool wall) {
        auto* floor = t.runtime.CreateObject("Floor");
        // Half of its 1 m height below zero, so the floor's top is at y = 0 and the rocket keeps 1
        // m of clearance.
        floor->transform()->Position({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->Size({200.0f, 1.0f, 400.0f});
        if (wall) {
            auto* block = t.runtime.CreateObject("Wall");
            block->transform()->Position({0.0f, 1.0f, 20.0f});
            block->AddComponent<engine::BoxCollider>()->Size({10.0f, 4.0f, 1.0f});
        }
        const auto original = t.runtime.GetContent().Template("templates/weapons/Rocket.json");
        ASSERT_TRUE(original);
        missile = engine::Instantiate(*original, {0.0f, 1.0f, 0.0f}, engine::Identity())->GetComponent<rocket>();
    }
    std::size_t Explosions() { return engine::FindObjectsOfType<explosionForce>().size(); }
};

TEST_F(Rocket, ItFliesStraightAndLeavesOneExplosionWhereItFirstTouches) {
    Fire(true);
    // Tells when the rocket is destroyed, which the plain missile pointer cannot.
    const engine::Ref<engine::GameObject> flying = missile->gameObject();
    engine::Vec3 lastSeen{0.0f};
    for (int i = 0; i < 180 && flying; ++i) {
        lastSeen = flying->transform()->Position();
        EXPECT_NEAR(lastSeen.y, 1.0f, 1e-3f);  // no gravity
        EXPECT_NEAR(lastSeen.x, 0.0f, 1e-3f);
        t.Frames(1);
    }
    ASSERT_FALSE(flying);
    t.Frames(1);
    ASSERT_EQ(Explosions(), 1u);
    const engine::Vec3 blast = engine::FindObjectOfType<explosionForce>()->transform()->Position();
    // The wall is 1 m deep around z = 20, so its near face is at 19.5.
    EXPECT_NEAR(blast.z, 19.5f, 1.5f);  // at the wall's face
    EXPECT_LT(glm::length(blast - lastSeen), 2.0f);
    // Half a second more would show a second explosion from the same contact.
    t.Frames(30);
    EXPECT_EQ(Explosions(), 1u);
}

TEST_F(Rocket, OneThatHitsNothingIsGoneAfterItsWaitWithoutABlast) {
    Fire(false);
    const engine::Ref<engine::GameObject> flying = missile->gameObject();
    const float wait = missile->waitTime;
    // Stops 0.1 s short of the wait; the 12 frames after it are 0.2 s, so the rocket must vanish
    // within 0.1 s of its time.
    t.Frames(int((wait - 0.1f) * 60.0f));
    EXPECT_TRUE(flying);
    t.Frames(12);
    EXPECT_FALSE(flying);
    EXPECT_EQ(Explosions(), 0u);
}

}  // namespace
