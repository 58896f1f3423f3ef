/*
 * Turns the playback position of an animator state into single strikes. Entering the state fixes
 * the victim for that visit; updates then compare the position within the current loop with the
 * damage window, and a flag keeps the strike from repeating inside it.
 */
#include "game/ai/AttackSMB.h"

#include <cmath>

#include "engine/animation/AnimatorStateInfo.h"
#include "game/ai/ZombiesManger.h"
#include "game/player/playercontroller.h"

namespace Vendrel::AI {

void AttackSMB::Reflect(engine::Reflector& r) {
    r.Field("stateName", stateName);
    r.Field("isGiveDamage", isGiveDamage);
    r.Field("damageAmt", damageAmt);
    r.Field("attackStartTime", attackStartTime);
    r.Field("attackEndTime", attackEndTime);
}

void AttackSMB::OnEnable() {
    zombie_ = GetComponent<ZombiesManger>();
    animator_ = GetComponent<engine::Animator>();
    if (animator_) animator_->AddBehaviour(stateName, 0, *this);
}

void AttackSMB::OnDisable() {
    if (animator_) animator_->RemoveBehaviour(*this);
}

void AttackSMB::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    hitTransform = zombie_ ? zombie_->target : nullptr;
    player_ = hitTransform ? hitTransform->GetComponent<playercontroller>() : nullptr;
    IsHit = false;
}

void AttackSMB::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    if (!isGiveDamage || !hitTransform) return;
    const float t = state.NormalizedTime();
    // Drops the whole loops: a normalized time of 2.45 gives 0.45, which lies in the default
    // window of 0.4 to 0.6.
    const float f = t - std::floor(t);
    if (f > attackEndTime) {
        // Past the window the strike is armed again, so the next loop can hit without a new state
        // entry.
        IsHit = false;
    } else if (f >= attackStartTime && !IsHit) {
        IsHit = true;
        if (player_) player_->Damage(damageAmt, transform()->Position());
        if (zombie_) zombie_->OnAttackSound();
    }
}

}  // namespace Vendrel::AI
