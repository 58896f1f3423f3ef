#include "game/ai/BasicHitPoint.h"

#include <utility>

#include "game/ai/BasicAI.h"

namespace Vendrel::AI {

void BasicHitPoint::Reflect(engine::Reflector& r) {
    r.Field("part", part);
    r.Field("manager", manager);
}

void BasicHitPoint::Start() {
    if (!manager) manager = gameObject()->GetComponentInParent<BasicAI>();
}

void BasicHitPoint::ApplyDamage(Damage _Damage) {
    damage = std::move(_Damage);
    damage.hitPart = part;
    damage.hitTransform = transform();
    damage.value *= GetDamageByPart();
    if (BasicAI* brain = manager.Get()) brain->OnHitDamage(damage);
}

}  // namespace Vendrel::AI
