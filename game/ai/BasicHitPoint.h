#pragma once
// Sits on each hit collider of a basic enemy: takes the damage record a weapon
// or blast hands it, notes its body part and node, scales the value by the
// part (head 2, leg 0.5, chest 1, arm 0.1) and passes it to its brain.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/Damage.h"

namespace Vendrel::AI {

class BasicAI;

class BasicHitPoint : public engine::Component {
public:
    static constexpr float kHeadFactor = 2.0f;

    void Reflect(engine::Reflector& r) override;
    // An empty manager becomes the first BasicAI on this node or its parents.
    void Start() override;

    [[nodiscard]] float GetDamageByPart() const { return DamageByPart(part, kHeadFactor); }
    void ApplyDamage(Damage _Damage);

    HitPart part = HitPart::Chest;
    Damage damage;  // the last record received, as passed on
    engine::Ref<BasicAI> manager;
};

}  // namespace Vendrel::AI
