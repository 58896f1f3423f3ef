// The human rig's ragdoll: held on the pose until let go, then physics moves
// the limbs; ten lying ragdolls cost no allocation a frame.
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/RenderTypes.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

namespace {

// Puts character rigs on a physics floor and checks their ragdolls: how many bodies and joints
// each kind gets, that a released one drops yet holds together, and that settled ones allocate
// nothing. RagdollScene owns the runtime; its Rig() makes a character whose limbs start out held
// on the pose, and LetGo() hands them to physics. The tests run frames before LetGo() and again
// after it, then read joint positions or the allocation count.
void RegisterTypes(engine::TypeRegistry& types) {
    engine::RegisterRenderTypes(types);
    engine::RegisterPhysicsTypes(types);
}

struct RagdollScene {
    testing_support::TestRuntime t{RegisterTypes};

    RagdollScene() {
        auto* floor = t.runtime.CreateObject("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 and a joint's y reads as
        // height above the floor.
        floor->transform()->Position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->Size({60, 1, 60});
    }
    engine::CharacterRig* Rig(const engine::Vec3& at, engine::RigKind kind = engine::RigKind::Zombie) {
        engine::GameObject* go = t.runtime.CreateObject("Character");
        go->transform()->Position(at);
        // Inactive until kind, ragdoll and layer are set, so the object is activated with its
        // settings complete.
        go->SetActive(false);
        auto* rig = go->AddComponent<engine::CharacterRig>();
        rig->Kind(kind);
        rig->Ragdoll(true);
        rig->RagdollLayer(14);
        go->SetActive(true);
        return rig;
    }
    static void LetGo(engine::CharacterRig& rig) {
        for (engine::Rigidbody* body : rig.gameObject()->GetComponentsInChildren<engine::Rigidbody>())
            body->IsKinematic(false);
    }
};

TEST(Ragdoll, EveryHumanKindRigsItsLimbsAndTheDogNone) {
    RagdollScene s;
    for (engine::RigKind kind : {engine::RigKind::Zombie, engine::RigKind::Crawler, engine::RigKind::BossAxe,
                                 engine::RigKind::BossBomber, engine::RigKind::BossGunner}) {
        engine::CharacterRig* rig = s.Rig({0, 0, 0}, kind);
        // Ten bodies and nine joints make one connected tree: 1 neck, 2 shoulders, 2 elbows, 2
        // hips and 2 knees tie each body but the root to another.
        EXPECT_EQ(rig->gameObject()->GetComponentsInChildren<engine::Rigidbody>().size(), 10u);
        const auto joints = rig->gameObject()->GetComponentsInChildren<engine::BodyJoint>();
        EXPECT_EQ(joints.size(), 9u) << "neck, shoulders, elbows, hips, knees";
        for (const engine::BodyJoint* j : joints) EXPECT_TRUE(j->Connected());
        EXPECT_EQ(rig->JointNode(engine::CharacterRig::Head)->gameObject()->Layer(), 14);
    }
    // Rig() asks for a ragdoll here too, so the null root comes from the kind.
    EXPECT_EQ(s.Rig({0, 0, 0}, engine::RigKind::Dog)->RagdollRoot(), nullptr);
}

TEST(Ragdoll, HeldOnThePoseThenFallsInOnePieceWhenLetGo) {
    RagdollScene s;
    engine::CharacterRig* rig = s.Rig({0, 0, 0});
    s.t.Frames(30);
    engine::Transform* head = rig->JointNode(engine::CharacterRig::Head);
    const float standing = head->Position().y;
    EXPECT_GT(standing, 1.5f) << "held up while kinematic";
    RagdollScene::LetGo(*rig);
    s.t.Frames(150);
    EXPECT_LT(head->Position().y, 0.6f) << "lying down";
    // Together with the upper bound this rules out a head that fell through the floor.
    EXPECT_GT(head->Position().y, 0.0f) << "on the floor";
    const engine::Vec3 hips = rig->JointNode(engine::CharacterRig::Hips)->Position();
    for (int j : {engine::CharacterRig::KneeL, engine::CharacterRig::ElbowR, engine::CharacterRig::Head})
        EXPECT_LT(engine::Distance(rig->JointNode(j)->Position(), hips), 1.2f) << "limb " << j << " still attached";
}

TEST(Ragdoll, TenLyingRagdollsAllocateNothingInASteadyFrame) {
    RagdollScene s;
    std::vector<engine::CharacterRig*> rigs;
    // Two rows of five: i = 7 gives x = 2 * 2 - 4 = 0 and z = 2.5.
    for (int i = 0; i < 10; ++i) rigs.push_back(s.Rig({float(i % 5) * 2.0f - 4.0f, 0, float(i / 5) * 2.5f}));
    s.t.Frames(2);
    for (engine::CharacterRig* rig : rigs) RagdollScene::LetGo(*rig);
    s.t.Frames(300);  // they fall, tumble and settle; every vector reaches its working size
    const std::size_t before = engine::test::AllocationCount();
    s.t.Frames(120);
    EXPECT_EQ(engine::test::AllocationCount(), before);
}

}  // namespace
