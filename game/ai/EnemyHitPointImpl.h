/*
 * Turns a raw hit into one the brain can use: Awake finds a brain if none was set, and ApplyDamage
 * marks and scales its own copy before passing it on.
 */
#pragma once
#include <utility>

#include "engine/core/GameObject.h"
#include "game/ai/EnemyHitPoint.h"

namespace Vendrel::AI {

template <class Brain, int HeadFactor>
void EnemyHitPoint<Brain, HeadFactor>::Reflect(engine::Reflector& r) {
    r.Field("part", part);
    r.Field("manager", manager);
}

template <class Brain, int HeadFactor>
void EnemyHitPoint<Brain, HeadFactor>::Awake() {
    if (!manager) manager = gameObject()->template GetComponentInParent<Brain>();
}

template <class Brain, int HeadFactor>
void EnemyHitPoint<Brain, HeadFactor>::ApplyDamage(Damage _Damage) {
    damage = std::move(_Damage);
    damage.hitPart = part;
    damage.hitTransform = transform();
    // With a head factor of 2, a value of 30 becomes 60 on the head, 15 on a leg and 3 on an arm.
    damage.value *= GetDamageByPart();
    if (Brain* brain = manager.Get()) brain->OnHitDamage(damage);
}

}  // namespace Vendrel::AI
