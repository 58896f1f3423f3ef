/*
 * Carries the shared part of an enemy's life: setup, reactions to animation events, and two ways
 * for the body to end. TakeParts and TakePlayer fetch references that later calls test before use,
 * as any of them may be empty. A companion dog's kill runs the derived brain's DogKilled first and
 * reports afterwards, while FallToDog and FallAsRagdoll only change the body and leave the report
 * to their caller. Voices and the dog's hold go through Gait, so they act on the movement record
 * in use at that moment.
 */
#include "game/ai/EnemyBrain.h"

#include "engine/animation/AnimationHash.h"
#include "engine/core/Api.h"
#include "engine/physics/Collider.h"
#include "game/ai/DamageNumbers.h"
#include "game/ai/EnemyMotion.h"
#include "game/ai/EnemySounds.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionHandler.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"

namespace Vendrel::AI {

namespace {
constexpr int kHitBack = engine::AnimationHash("HitBack");
constexpr int kDogAttack = engine::AnimationHash("DogAttack");
constexpr int kKnockBackEnds = 10;
}  // namespace

void EnemySync::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("animationIndex", animationIndex);
    r.Field("agentSpeed", agentSpeed);
}

void EnemyBrain::ReflectShared(engine::Reflector& r) {
    r.Field("IsAlert", IsAlert);
    r.Field("health", health);
    r.Field("damageTextTemplate", damageTextTemplate);
    r.Field("audioSource", audioSource);
    r.Field("hitSounds", hitSounds);
    r.Field("attackSounds", attackSounds);
    r.Method("OnHit", &EnemyBrain::OnHit);
    r.Method("OnHitSound", &EnemyBrain::OnHitSound);
    r.Method("OnAttackSound", &EnemyBrain::OnAttackSound);
    r.Method("DogAttackFreez", &EnemyBrain::DogAttackFreez);
    r.Method("DogAttack", &EnemyBrain::DogAttack);
}

void EnemyBrain::TakeParts() {
    isAlive = true;
    agent = GetComponent<engine::NavMeshAgent>();
    anim = GetComponent<engine::Animator>();
    if (agent) agent->Enabled(false);
}

void EnemyBrain::TakePlayer() {
    // Without a controller or player tempTarget keeps its old value, so even an alert brain may
    // end up with an empty target.
    if (GameController* gc = GameController::Instance(); gc && gc->playerController)
        tempTarget = gc->playerController->transform();
    if (IsAlert) target = tempTarget;
}

void EnemyBrain::OnHit(int id) {
    IsHit = id == 1;
    if (id == kKnockBackEnds) {
        hitBack = false;
        if (anim) anim->SetBool(kHitBack, false);
    }
}

void EnemyBrain::OnHitSound() { PlayEnemySound(audioSource.Get(), hitSounds, Gait().animationIndex); }

void EnemyBrain::OnAttackSound() { PlayEnemySound(audioSource.Get(), attackSounds, Gait().animationIndex); }

void EnemyBrain::ShowHittEffect(const engine::Vec3& hitPoint, float damage) {
    if (damageTextTemplate && effectCount > 0.0f)
        ShowDamageNumbers(*damageTextTemplate, hitPoint, tempTarget ? tempTarget->LocalRotation() : engine::Identity(),
                          damage, effectCount, effectTime);
    // The one hit sound of a hit; a second request while it sounds would be silent.
    OnHitSound();
}

void EnemyBrain::ReportKill(bool isHead) {
    // The display and the mission count are independent: a missing display does not stop the kill
    // from being counted.
    if (UIController* ui = GameController::Display(); ui && isHead) ui->OnHeadShot("head shot");
    if (Missions::MissionHandler* handler = GameController::CurrentMission()) handler->EnemyKilled(isHead);
}

void EnemyBrain::DogAttackFreez() {
    // Gait returns a reference, so this overwrites the record itself and the speed stays zero
    // until something assigns it again.
    Gait().agentSpeed = 0.0f;
    if (anim) anim->Speed(0.0f);
    Held();
}

void EnemyBrain::DogAttack() {
    // Stops a repeated message from reporting a second kill, which relies on DogKilled clearing
    // isAlive, as FallToDog does.
    if (!isAlive) return;
    DogKilled();
    if (UIController* ui = GameController::Display()) ui->OnHeadShot("dog killed");
    ReportKill(false);
}

void EnemyBrain::FallToDog(float destroyDelay) {
    isAlive = false;
    // DogAttackFreez may have left the animator at speed zero, where the clip triggered below
    // would not advance.
    if (anim) anim->Speed(1.0f);
    StopAgent(agent.Get());
    if (anim) anim->SetTrigger(kDogAttack);
    engine::Destroy(gameObject(), destroyDelay);
}

void EnemyBrain::SetRigidBody(bool value) { SetKinematic(*gameObject(), rigidbodies, value); }

// Leaves isAlive untouched, so marking the death is up to the caller.
void EnemyBrain::FallAsRagdoll(const Damage& damage, float push) {
    // Animator and agent go off before the bodies are let go, otherwise both could keep placing
    // the body against the physics.
    if (anim) anim->Enabled(false);
    if (agent) agent->Enabled(false);
    // Hit boxes that are not limbs would hold the falling limbs where the body stood.
    for (engine::Collider* box : gameObject()->GetComponentsInChildren<engine::Collider>())
        if (!box->AttachedRigidbody()) box->Enabled(false);
    SetRigidBody(false);
    // The torso's box rides on the pelvis's body: the part's body may sit above it.
    engine::Rigidbody* part =
        damage.hitTransform ? damage.hitTransform->gameObject()->GetComponentInParent<engine::Rigidbody>() : nullptr;
    // Has to follow SetRigidBody(false), because forces do not move a kinematic body.
    if (part && damage.killerTransform) part->AddForce(damage.killerTransform->Forward() * push);
}

}  // namespace Vendrel::AI
