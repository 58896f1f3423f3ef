// A ragdoll walker takes its hits on the rig's limbs and, killed, falls as a
// ragdoll thrown along the killing shot.
#include <gtest/gtest.h>

#include "ZombieScene.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterRig.h"
#include "game/ai/TestRagdol.h"
#include "game/weapons/raycastfire.h"

namespace {

using engine::CharacterRig;
using namespace zombie_test;

// Loads the ragdoll template up front, so that a broken one stops each test with the loader's
// message and not with a null zombie later.
class ZombieRagdoll : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        std::string error;
        ASSERT_TRUE(t.runtime.GetContent().Template("templates/RagdollZombie.json", &error)) << error;
    }
    static engine::Transform* Node(ZombiesManger& zombie, CharacterRig::Joint joint) {
        return zombie.GetComponent<CharacterRig>()->JointNode(joint);
    }
};

// Follows one walker through its whole course: limbs held by the pose, a ray that finds them, the
// killing shot, the fall and the removal. The order matters, as the figures taken before the shot
// are what the fall is measured against.
TEST_F(ZombieRagdoll, HeldOnThePoseWhileAliveThrownAlongTheKillingShotWhenDead) {
    auto* floor = t.runtime.CreateObject("Floor");
    floor->transform()->Position({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->Size({20, 1, 20});
    playerObject->transform()->Position({0, 0, -6});
    ZombiesManger* zombie = Spawn("RagdollZombie", {0, 0, 0}, false);
    zombie->transform()->Rotation(engine::Euler(0, 180, 0));  // facing the player: thrown, not toppled
    Begin();
    t.Frames(2);
    CharacterRig& rig = *zombie->GetComponent<CharacterRig>();
    ASSERT_TRUE(rig.Ragdoll());
    ASSERT_NE(rig.JointNode(CharacterRig::Hips), nullptr);
    ASSERT_NE(rig.RagdollRoot(), nullptr);
    const auto bodies = zombie->gameObject()->GetComponentsInChildren<engine::Rigidbody>();
    EXPECT_EQ(bodies.size(), 10u) << "pelvis and torso, head, two upper arms, forearms, thighs and shins";
    // Ten bodies need nine joints to hang together as one tree, each body but the root being tied
    // to its parent.
    EXPECT_EQ(zombie->gameObject()->GetComponentsInChildren<engine::BodyJoint>().size(), 9u);
    for (engine::Rigidbody* b : bodies) EXPECT_TRUE(b->IsKinematic());
    EXPECT_EQ(zombie->gameObject()->GetComponentsInChildren<ZombieHitPoint>().size(), 11u) << "one per limb box";

    // A shot's ray finds a limb box that carries a hit point.
    auto& physics = engine::Rt().Get<engine::PhysicsWorld>();
    // Rays are tested against the physics world's own poses, so the limbs' current transforms are
    // handed over first.
    physics.SyncTransforms();
    engine::RaycastHit ray;
    // The ray starts 6 m before the zombie at chest height and sees only layer 14, so the floor or
    // the player cannot be what it finds.
    ASSERT_TRUE(physics.Raycast({0, 1.3f, -6}, {0, 0, 1}, ray, 20.0f, 1 << 14, engine::QueryTriggers::Ignore));
    EXPECT_NE(ray.gameObject->GetComponent<ZombieHitPoint>(), nullptr) << ray.gameObject->Name();

    // Facing the zombie from the player's side (+Z), a chest shot that kills.
    playerObject->transform()->Rotation(engine::Identity());
    // Taken while the walker still stands, as the height that the fall is compared with.
    const float headBefore = Node(*zombie, CharacterRig::Head)->Position().y;
    Shoot(*zombie, HitPart::Chest, 150.0f);
    EXPECT_FALSE(zombie->isAlive);
    EXPECT_EQ(handlers[0]->KillCount(), 1);
    // Checked before any frame runs: the death itself must free all the limbs, and the animator
    // must stop at once or it would go on writing the pose over the physics.
    for (engine::Rigidbody* b : bodies) EXPECT_FALSE(b->IsKinematic());
    EXPECT_FALSE(zombie->GetComponent<engine::Animator>()->Enabled());
    t.Frames(3);
    EXPECT_GT(rig.RagdollRoot()->Velocity().z, 0.5f) << "the struck torso is pushed along the shot";

    // With the three frames before, this is about 1.5 s after death, time enough to fall but well
    // short of the removal; the 100 frames further down bring it to about 3.2 s.
    t.Frames(90);
    const engine::Vec3 head = Node(*zombie, CharacterRig::Head)->Position();
    const engine::Vec3 hips = Node(*zombie, CharacterRig::Hips)->Position();
    EXPECT_LT(head.y, headBefore - 0.8f) << "it fell";
    EXPECT_GT(hips.y, 0.0f) << "onto the floor";
    EXPECT_GT(hips.z, 0.15f) << "thrown along the shot";
    EXPECT_LT(engine::Distance(head, hips), 1.0f) << "the joints hold it together";
    EXPECT_TRUE(zombie->gameObject()->ActiveSelf());
    t.Frames(100);
    EXPECT_FALSE(zombie->gameObject()->ActiveSelf()) << "removed 3 s after death";
}

TEST_F(ZombieRagdoll, AShotgunBlastThatKillsAWalkerThrowsItBack) {
    auto* floor = t.runtime.CreateObject("Floor");
    floor->transform()->Position({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->Size({20, 1, 20});
    ZombiesManger* zombie = Spawn("RagdollZombie", {0, 0, 0}, false);
    zombie->transform()->Rotation(engine::Euler(0, 180, 0));
    Begin();
    t.Frames(1);
    // The player stands 3 m before it, facing it (+Z).
    playerObject->transform()->SetPositionAndRotation({0, 0, -3}, engine::Identity());
    // The pump gun of the player's store: eight pellets of 22.
    auto* eye = t.runtime.CreateObject("Eye", playerObject->transform());
    // A child of the player, so the gun shoots along the player's +Z from 1.3 m above the floor.
    eye->transform()->LocalPosition({0, 1.3f, 0});
    auto* gun = eye->AddComponent<raycastfire>();
    gun->projectilecount = 8;
    gun->damage = 22.0f;
    gun->inaccuracy = 0.12f;
    gun->range = 48.0f;
    // Every layer may be hit except 8 and 10.
    gun->mask = ~((1 << 8) | (1 << 10));
    t.Frames(2);
    // Taken before the first blast, so that the whole way the body is thrown counts.
    const float hipsBefore = Node(*zombie, CharacterRig::Hips)->Position().z;
    // A full blast does 8 x 22 = 176, but the pellets scatter and some may miss, so up to three
    // are allowed. The loop ends with the death, so no further blast pushes the fallen body.
    for (int blast = 0; blast < 3 && zombie->isAlive; ++blast) {
        // The frame after each blast may have moved the limbs, so the physics world gets their new
        // places before the pellets are cast.
        engine::Rt().Get<engine::PhysicsWorld>().SyncTransforms();
        gun->fire();
        t.Frames(1);
    }
    ASSERT_FALSE(zombie->isAlive) << "three blasts at three metres kill a walker; health " << zombie->health;
    EXPECT_FALSE(zombie->GetComponent<CharacterRig>()->RagdollRoot()->IsKinematic());
    t.Frames(90);
    EXPECT_LT(Node(*zombie, CharacterRig::Head)->Position().y, 0.6f) << "lying";
    EXPECT_GT(Node(*zombie, CharacterRig::Hips)->Position().z, hipsBefore + 0.1f) << "thrown away from the gun";
}

// The walker's hit reaction holds its limbs kinematic and weightless; a death
// must give them gravity back, and a hit reaction still running then must not
// take the fallen body back onto the pose.
TEST_F(ZombieRagdoll, UnderItsHitReactionADeathStillFallsAndStaysDown) {
    auto* floor = t.runtime.CreateObject("Floor");
    floor->transform()->Position({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->Size({20, 1, 20});
    playerObject->transform()->Position({0, 0, -6});
    ZombiesManger* zombie = Spawn("RagdollZombie", {0, 0, 0}, false);
    Begin();
    t.Frames(2);
    auto* reaction = zombie->GetComponent<TestRagdol>();
    ASSERT_NE(reaction, nullptr) << "the template places the hit reaction on the ragdoll walker";
    const auto bodies = zombie->gameObject()->GetComponentsInChildren<engine::Rigidbody>();
    // The reaction must have collected every limb, because it is its hold on them that the death
    // has to undo.
    ASSERT_EQ(reaction->rigidbodies.size(), bodies.size());
    for (engine::Rigidbody* b : bodies) EXPECT_FALSE(b->UseGravity());

    // A hit reaction frees the head, and the next shot kills.
    CharacterRig& rig = *zombie->GetComponent<CharacterRig>();
    // The rigidbody is looked for from the head's node upwards, as the node need not carry it
    // itself.
    reaction->hitObject = Node(*zombie, CharacterRig::Head)->gameObject()->GetComponentInParent<engine::Rigidbody>();
    reaction->direction = {0, 0, 1};
    reaction->IsHit = true;
    // One frame starts the reaction. It is still running when the shot below kills, which is the
    // overlap this test is about.
    t.Frames(1);
    const float headBefore = Node(*zombie, CharacterRig::Head)->Position().y;
    Shoot(*zombie, HitPart::Chest, 150.0f);
    ASSERT_FALSE(zombie->isAlive);
    // This covers the limbs that the reaction never freed as well: without gravity they would hang
    // in the air although physics moves them.
    for (engine::Rigidbody* b : bodies) {
        EXPECT_FALSE(b->IsKinematic());
        EXPECT_TRUE(b->UseGravity());
    }
    // At 60 frames a second this is 1.5 s, so the reaction's end falls within it and would show
    // here if it took the head back.
    t.Frames(90);  // past the reaction's hitTime
    EXPECT_LT(Node(*zombie, CharacterRig::Head)->Position().y, headBefore - 0.8f) << "it fell";
    EXPECT_FALSE(reaction->hitObject->IsKinematic()) << "the reaction's end leaves the dead body to physics";
    EXPECT_FALSE(zombie->GetComponent<engine::Animator>()->Enabled());
    EXPECT_FALSE(rig.RagdollRoot()->IsKinematic());
}

}  // namespace
