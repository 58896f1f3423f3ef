#include "game/ai/ZombieHitPoint.h"

#include <utility>

#include "game/ai/ZombiesManger.h"

namespace Vendrel::AI {

void ZombieHitPoint::Reflect(engine::Reflector& r) {
    r.Field("part", part);
    r.Field("manager", manager);
}

void ZombieHitPoint::Awake() {
    if (!manager) manager = gameObject()->GetComponentInParent<ZombiesManger>();
}

void ZombieHitPoint::ApplyDamage(Damage _Damage) {
    damage = std::move(_Damage);
    damage.hitPart = part;
    damage.hitTransform = transform();
    damage.value *= GetDamageByPart();
    if (manager) manager->OnHitDamage(damage);
}

}  // namespace Vendrel::AI
