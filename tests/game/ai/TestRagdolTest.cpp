/*
 * Drives the hit reaction on a small body with two limbs: the first frame collects the limbs'
 * rigidbodies and holds them still, and setting IsHit then frees only the chosen one, with the
 * animator off. Once the hit time has passed, limb and animator are put back as they were.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Api.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/TestRagdol.h"
#include "support/GameRuntime.h"

namespace {

TEST(TestRagdol, AHitFreesThePushedBodyFromTheAnimationForHitTime) {
    testing_support::GameRuntime t;
    auto* body = t.runtime.CreateObject("Body");
    body->transform()->Position({0.0f, 5.0f, 0.0f});
    auto* anim = body->AddComponent<engine::Animator>();
    auto* ragdoll = body->AddComponent<TestRagdol>();
    auto limb = [&](const char* name) {
        auto* part = t.runtime.CreateObject(name, body->transform());
        part->AddComponent<engine::BoxCollider>()->Size(engine::Vec3(0.2f));
        return part->AddComponent<engine::Rigidbody>();
    };
    engine::Rigidbody* arm = limb("Arm");
    engine::Rigidbody* leg = limb("Leg");
    ragdoll->hitObject = arm;
    ragdoll->direction = {0.0f, 0.0f, 1.0f};
    ragdoll->force = 2.0f;
    // The component needs this frame to find the limbs, so they must be attached before it runs.
    t.Frames(1);
    EXPECT_EQ(ragdoll->rigidbodies.size(), 2u);
    for (engine::Rigidbody* b : {arm, leg}) {
        EXPECT_TRUE(b->IsKinematic());
        EXPECT_FALSE(b->UseGravity());
    }

    ragdoll->IsHit = true;
    t.Frames(2);
    EXPECT_FALSE(ragdoll->IsHit);
    EXPECT_FALSE(anim->Enabled());
    EXPECT_FALSE(arm->IsKinematic());
    EXPECT_TRUE(arm->UseGravity());
    EXPECT_GT(arm->Velocity().z, 1.0f) << "pushed along the direction";
    EXPECT_TRUE(leg->IsKinematic()) << "only the hit object falls";

    // With the two frames above this makes 52, at 60 a second; ten more pass one second, so the
    // release must end between 0.87 s and 1.03 s.
    t.Frames(50);  // 0.87 s after the push
    EXPECT_FALSE(arm->IsKinematic());
    t.Frames(10);
    EXPECT_TRUE(arm->IsKinematic());
    EXPECT_FALSE(arm->UseGravity());
    EXPECT_TRUE(anim->Enabled());
}

}  // namespace
