#include "game/ai/BossHitPoint.h"

#include <utility>

#include "game/ai/BossManager.h"

namespace Vendrel::AI {

void BossHitPoint::Reflect(engine::Reflector& r) {
    r.Field("part", part);
    r.Field("manager", manager);
}

void BossHitPoint::Awake() {
    if (!manager) manager = gameObject()->GetComponentInParent<BossManager>();
}

void BossHitPoint::ApplyDamage(Damage _Damage) {
    damage = std::move(_Damage);
    damage.hitPart = part;
    damage.hitTransform = transform();
    damage.value *= GetDamageByPart();
    if (manager) manager->OnHitDamage(damage);
}

}  // namespace Vendrel::AI
