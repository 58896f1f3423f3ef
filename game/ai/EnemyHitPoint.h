#pragma once
// Sits on each hit collider of an enemy: takes the damage record a weapon or
// blast hands it, notes its body part and node, scales the value by the part
// (only the head's factor differs between kinds) and passes it to the brain.
// The member definitions live in EnemyHitPointImpl.h, instantiated once per
// enemy kind in that kind's hit point source.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/Damage.h"

namespace Vendrel::AI {

// HeadFactor is whole (2, 3): a float template parameter does not build with clang 14.
template <class Brain, int HeadFactor>
class EnemyHitPoint : public engine::Component {
public:
    static constexpr float kHeadFactor = float(HeadFactor);

    void Reflect(engine::Reflector& r) override;
    // An empty manager becomes the first brain on this node or its parents.
    void Awake() override;

    void ApplyDamage(Damage _Damage);
    [[nodiscard]] float GetDamageByPart() const { return DamageByPart(part, kHeadFactor); }

    HitPart part = HitPart::Chest;
    Damage damage;  // the last record received, as passed on
    engine::Ref<Brain> manager;
};

}  // namespace Vendrel::AI
