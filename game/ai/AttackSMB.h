#pragma once
// A zombie's strike. One sits on the zombie's object per strike state of its
// animator and hooks itself to that state while enabled; each loop of the
// state hurts the target once, when the clip passes the damage window.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class playercontroller;

namespace Vendrel::AI {

class ZombiesManger;

class AttackSMB : public engine::Component, public engine::StateBehaviour {
public:
    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // Takes the zombie's target; a new entry is a new loop.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    // Strikes once per loop inside [attackStartTime, attackEndTime].
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::string stateName;  // the strike state of layer 0 it belongs to
    bool isGiveDamage = true;
    float damageAmt = 10.0f;       // player hit points (0 ... 1000) per strike
    float attackStartTime = 0.4f;  // fractions of one loop of the state
    float attackEndTime = 0.6f;

private:
    bool IsHit = false;  // this loop has struck
    engine::Ref<engine::Transform> hitTransform;
    engine::Ref<playercontroller> player_;  // on hitTransform, if it is the player
    engine::Ref<engine::Animator> animator_;
    engine::Ref<ZombiesManger> zombie_;
};

}  // namespace Vendrel::AI
