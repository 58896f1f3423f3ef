/*
 * Runs a dog as two routines that hand over to each other: one waits until the dog is alert and
 * has a target, the other chases it frame by frame. The damage methods do not steer the dog
 * directly; they change the shared alive, alert and hit flags, and the chase loop reacts to them.
 * The loop picks the animator state for a bite, but the player is hurt in OnDamage.
 */
#include "game/ai/BasicAI.h"

#include <cmath>

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/ai/EnemyMotion.h"
#include "game/missions/ShadowEnemy.h"
#include "game/player/playercontroller.h"

namespace Vendrel::AI {

namespace {

constexpr float kTurnRate = 5.0f;        // share of the way to facing the target per second while biting
constexpr float kFlinchSeconds = 0.65f;  // length of the graph's "Hit" state
constexpr float kCorpseSeconds = 6.0f;

}  // namespace

void BasicAI::Sync::Reflect(engine::Reflector& r) {
    EnemySync::Reflect(r);
    r.Field("attackRange", attackRange);
}

void BasicAI::Reflect(engine::Reflector& r) {
    r.Field("Type", Type);
    r.Field("syncFollow", syncFollow);
    r.Field("target", target);
    r.Field("startDelay", startDelay);
    r.Field("Damage", Damage);
    ReflectShared(r);
    r.Method("OnDamage", &BasicAI::OnDamage);
    r.Method("OnAttack", &BasicAI::OnAttack);
}

// Call this before Start, or call SelectType afterwards: the type is looked up when the idle
// routine begins, and Start records the health as the maximum.
void BasicAI::SetBossData(const ShadowEnemyDog& dog) {
    Type = dog.type;
    health = float(dog.health);
    Damage = dog.Damage;
    startDelay = dog.startDelay;
}

void BasicAI::Start() {
    SelectType();
    TakePlayer();
    maxHealth = health;
}

void BasicAI::SelectType() {
    TakeParts();
    StopAllRoutines();
    StartRoutine(IdleBehavior());
    OnAttackSound();
}

engine::Routine BasicAI::IdleBehavior() {
    if (const auto index = std::size_t(Type); index < syncFollow.size()) {
        currentSync = syncFollow[index];
    } else {
        engine::Log().Error("BasicAI \"{}\": no syncFollow entry for type {}; it stands still", gameObject()->Name(),
                            engine::EnumToString(Type));
        currentSync = {};
    }
    if (engine::Animator* a = anim.Get()) {
        a->SetFloat(kType, currentSync.animationIndex);
        a->SetInteger(kState, kIdle);
    }
    while ((isAlive && !target) || !IsAlert) co_await engine::EndOfFrame();

    // Reached only once the dog is alert. Death clears IsAlert, so a dog killed while idle stays
    // in the wait above until its object is removed.
    co_await engine::WaitForSeconds(startDelay);
    if (agent) agent->Enabled(true);
    IsHit = false;
    if (engine::Animator* a = anim.Get()) a->SetInteger(kState, kChase);
    StartRoutine(FollowBehavior());
}

engine::Routine BasicAI::FollowBehavior() {
    for (;;) {
        engine::NavMeshAgent* nav = agent.Get();
        engine::Animator* animator = anim.Get();
        const engine::Transform* chased = target.Get();
        if (!isAlive || !IsAlert || !chased) {
            if (nav) nav->Speed(0.0f);
            if (!chased || !IsAlert) {
                // Stopping has to come first; the other way round it would stop the new idle
                // routine as well.
                StopAllRoutines();
                StartRoutine(IdleBehavior());
            }
            co_await engine::NextFrame();
            co_return;
        }

        engine::Transform& self = *transform();
        // This call also refreshes tempDistance, which the turn below divides by.
        if (IsAgentDistance(currentSync.attackRange)) {
            isAttack = true;
            if (nav) nav->UpdateRotation(false);
            const engine::Vec3 toTarget = chased->Position() - self.Position();
            // Right on top of the target there is no direction to face, and dividing by a distance
            // near zero would spoil the rotation.
            if (tempDistance > 1e-4f) {
                // At 60 frames per second this is 5 / 60, about 0.083 of the remaining angle per
                // frame, so the turn slows down as it closes in.
                const float t = kTurnRate * engine::GetTime().DeltaTime();
                self.Rotation(engine::Slerp(self.Rotation(), engine::LookRotation(toTarget / tempDistance), t));
            }
            if (animator) animator->SetInteger(kState, kBite);
        } else {
            if (nav) nav->UpdateRotation(true);
            isAttack = false;
            if (animator) animator->SetInteger(kState, kChase);
        }

        if (nav && nav->Enabled()) {
            nav->SetDestination(chased->Position());
            // A bite or flinch sets the speed to zero but keeps the destination up to date, so the
            // chase can resume as soon as the flag clears.
            const float speed = IsHit || isAttack ? 0.0f : currentSync.agentSpeed;
            if (nav->Speed() != speed) nav->Speed(speed);
        }

        // The pause starts only when the animator has really entered the flinch state. Until then
        // the loop keeps running each frame with the speed at zero.
        if (IsHit && isAlive && animator && animator->GetCurrentAnimatorStateInfo(0).NameHash() == kHit) {
            co_await engine::WaitForSeconds(kFlinchSeconds);
            // A dog that died during the pause keeps the flag set and so stays where it is.
            IsHit = !isAlive;
        } else {
            co_await engine::NextFrame();
        }
    }
}

bool BasicAI::IsAgentDistance(float range) {
    if (!target) return false;
    tempDistance = engine::Distance(transform()->Position(), target->Position());
    return tempDistance <= range;
}

void BasicAI::OnHitDamage(const AI::Damage& damage) {
    if (!isAlive) return;
    health -= damage.value;
    ShowHittEffect(damage.hitPosition, damage.value);
    if (health <= 0.0f) {
        // With 5 health left, a hit of 20 ends here at -15, which Death sets to 0. Death also
        // clears isAlive, so later hits return at the top and cannot report a second kill.
        Death();
        ReportKill(damage.hitPart == HitPart::Head);
    } else if (!IsHit) {
        // A hit during a flinch still costs health, but does not trigger the flinch again.
        IsHit = true;
        if (engine::Animator* a = anim.Get()) a->SetTrigger(kHit);
    }
}

void BasicAI::Death() {
    IsHit = true;
    isAlive = false;
    IsAlert = false;
    health = 0.0f;
    if (engine::Animator* a = anim.Get()) {
        // The death animation plays at normal speed, whatever the animator's speed was before.
        a->Speed(1.0f);
        a->SetInteger(kState, kDead);
        a->SetTrigger(kIsDead);
    }
    StopAgent(agent.Get());
    engine::Destroy(gameObject(), kCorpseSeconds);
}

void BasicAI::OnDamage() {
    // A bite clip may still raise its event while the dog is dying; that bite must not count.
    if (!isAlive) return;
    engine::Rt().GetHaptics().Vibrate();
    if (engine::Transform* bitten = target.Get())
        if (auto* player = bitten->GetComponent<playercontroller>()) player->Damage(Damage, transform()->Position());
    OnAttackSound();
}

void BasicAI::OnAttack(int /*id*/) { engine::Log().Info("Attack Id"); }

}  // namespace Vendrel::AI
