#pragma once
// What one hit hands an enemy: weapons, blasts and explosive items build it,
// the hit point on the struck collider fills in the part and scales the value.
#include "engine/content/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace Vendrel::AI {

enum class HitPart : int { Head = 0, Leg = 1, Chest = 2, Arm = 3 };

struct Damage {
    float value = 0.0f;
    HitPart hitPart = HitPart::Chest;
    engine::Vec3 hitPosition{0.0f};
    engine::Ref<engine::Transform> hitTransform;     // the hit point's own node
    engine::Ref<engine::Transform> killerTransform;  // the player's node
};

// Damage factor of a body part; only the head differs between enemy kinds.
[[nodiscard]] constexpr float DamageByPart(HitPart part, float headFactor) {
    switch (part) {
        case HitPart::Head:
            return headFactor;
        case HitPart::Leg:
            return 0.5f;
        case HitPart::Chest:
            return 1.0f;
        case HitPart::Arm:
            return 0.1f;
    }
    return 1.0f;
}

}  // namespace Vendrel::AI

template <>
struct engine::EnumNames<Vendrel::AI::HitPart> {
    using E = Vendrel::AI::HitPart;
    static constexpr EnumName<E> names[] = {{"Head", E::Head}, {"Leg", E::Leg}, {"Chest", E::Chest}, {"Arm", E::Arm}};
};
