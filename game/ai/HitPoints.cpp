/*
 * Looks for each kind of hit point in turn and stops at the first, so one call never applies the
 * record twice. True says only that a hit point took it, not that health was lost.
 */
#include "game/ai/HitPoints.h"

#include "game/ai/BasicHitPoint.h"
#include "game/ai/BossHitPoint.h"
#include "game/ai/ZombieHitPoint.h"

namespace Vendrel::AI {

bool ApplyToHitPoint(engine::GameObject& object, const Damage& damage) {
    if (auto* zombie = object.GetComponent<ZombieHitPoint>()) {
        zombie->ApplyDamage(damage);
        return true;
    }
    if (auto* boss = object.GetComponent<BossHitPoint>()) {
        boss->ApplyDamage(damage);
        return true;
    }
    if (auto* basic = object.GetComponent<BasicHitPoint>()) {
        basic->ApplyDamage(damage);
        return true;
    }
    return false;
}

}  // namespace Vendrel::AI
