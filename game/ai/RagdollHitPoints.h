#pragma once
// Hit points on the limbs of an enemy's ragdoll, so that shots strike the
// drawn pose and the killing hit knows which limb to push.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/CharacterRig.h"
#include "game/ai/Damage.h"

namespace Vendrel::AI {

// The body part each ragdoll limb stands for.
[[nodiscard]] constexpr HitPart RagdollPart(int joint) {
    using J = engine::CharacterRig::Joint;
    switch (joint) {
        case J::Head:
            return HitPart::Head;
        case J::ShoulderL:
        case J::ElbowL:
        case J::ShoulderR:
        case J::ElbowR:
            return HitPart::Arm;
        case J::HipL:
        case J::KneeL:
        case J::HipR:
        case J::KneeR:
            return HitPart::Leg;
        default:
            return HitPart::Chest;
    }
}

// Gives every collider of the built ragdolls below `enemy` (the limbs, and the
// torso that rides on the pelvis's body) a HitPoint of the enemy's kind.
template <class HitPoint>
void PlaceRagdollHitPoints(engine::GameObject& enemy) {
    for (engine::CharacterRig* rig : enemy.GetComponentsInChildren<engine::CharacterRig>(true))
        for (int j = 0; j < engine::CharacterRig::kJointCount; ++j) {
            engine::Transform* node = rig->JointNode(j);
            if (!node || !node->GetComponent<engine::Collider>() || node->GetComponent<HitPoint>()) continue;
            node->gameObject()->AddComponent<HitPoint>()->part = RagdollPart(j);
        }
}

}  // namespace Vendrel::AI
