#pragma once
// Sits on each hit collider of a boss: stamps the record with its body part
// and node, scales it by the part (a head takes three times the damage) and
// hands it to the boss's brain.
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "game/ai/Damage.h"

namespace Vendrel::AI {

class BossManager;

class BossHitPoint : public engine::Component {
public:
    static constexpr float kHeadFactor = 3.0f;

    void Reflect(engine::Reflector& r) override;
    // Takes the first BossManager on this node or its parents when none is set.
    void Awake() override;

    void ApplyDamage(Damage _Damage);
    [[nodiscard]] float GetDamageByPart() const { return DamageByPart(part, kHeadFactor); }

    HitPart part = HitPart::Chest;
    Damage damage;  // the last record received
    engine::Ref<BossManager> manager;
};

}  // namespace Vendrel::AI
