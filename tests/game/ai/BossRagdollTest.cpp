// A boss whose data says ragdoll takes its hits on its limbs and falls as a
// ragdoll, thrown along the killing hit.
#include <gtest/gtest.h>

#include "BossScene.h"
#include "engine/content/JsonReflect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterRig.h"

namespace {

using namespace boss_test;
using engine::CharacterRig;

class BossRagdoll : public BossScene {
protected:
    // The boss as a ragdoll boss's data would make it.
    BossManager* SpawnRagdoll(BossType type, const Vec3& at) {
        for (CharacterRig* rig : bossTemplate->GetComponentsInChildren<CharacterRig>(true)) {
            rig->Ragdoll(true);
            rig->RagdollLayer(14);
        }
        BossManager* boss = Spawn(type, at, false);
        engine::Json fields = engine::Json::object();
        fields["IsRagdoll"] = true;
        engine::JsonReader data(fields, "ragdoll boss", "BossManager", nullptr);
        boss->Reflect(data);
        return boss;
    }
};

TEST_F(BossRagdoll, TheKillingHitThrowsTheBossAsARagdoll) {
    BossManager* boss = SpawnRagdoll(BossType::AxeKing, {0.0f, 0.0f, 4.0f});
    Play();
    Seconds(0.1);
    CharacterRig* body = nullptr;
    for (CharacterRig* rig : boss->gameObject()->GetComponentsInChildren<CharacterRig>())
        body = rig;  // the shown body
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->RagdollRoot(), nullptr);
    EXPECT_TRUE(body->RagdollRoot()->IsKinematic()) << "held on the pose while alive";
    const float hipsBefore = body->JointNode(CharacterRig::Hips)->Position().z;
    const float headBefore = body->JointNode(CharacterRig::Head)->Position().y;

    // One blow above its health (it would enrage otherwise), on the ragdoll's torso.
    auto* torso = body->JointNode(CharacterRig::Hips)->gameObject()->GetComponent<BossHitPoint>();
    ASSERT_NE(torso, nullptr);
    Damage blow;
    blow.value = 2000.0f;
    blow.hitPosition = torso->transform()->Position();
    playerObject->transform()->SetPositionAndRotation(Vec3(0.0f), engine::Identity());  // facing it
    blow.killerTransform = playerObject->transform();
    torso->ApplyDamage(blow);
    EXPECT_FALSE(boss->isAlive);
    EXPECT_EQ(mission->KillCount(), 1);
    EXPECT_FALSE(body->RagdollRoot()->IsKinematic());
    Seconds(1.5);
    EXPECT_LT(body->JointNode(CharacterRig::Head)->Position().y, headBefore - 1.0f) << "it fell";
    EXPECT_GT(body->JointNode(CharacterRig::Hips)->Position().z, hipsBefore + 0.1f)
        << "thrown along the player's forward";
}

}  // namespace
