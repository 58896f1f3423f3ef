/*
 * Runs the dog as two coroutines that take turns: one walks to the followed transform, the other
 * carries out a bite. Attack picks a victim into tempAttack and starts the bite, which hands back
 * to the walk through MoveOnTarget if health is left at its end. Both starters stop the running
 * coroutines first, so that one does not steer against the other. The waits poll the length of
 * path left, while OnRun, OnWalk and OnIdle set agent and animator as a pair. Start has to come
 * first, as it fetches the agent, animator and button image the rest use.
 */
#include "game/ai/WolfController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Api.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/Waits.h"
#include "game/ai/BasicAI.h"
#include "game/ai/BasicHitPoint.h"
#include "game/ai/ZombieHitPoint.h"
#include "game/ai/ZombiesManger.h"
#include "game/missions/GameController.h"
#include "game/player/playercontroller.h"

namespace {

constexpr float kAttackCost = 50.0f;
constexpr float kFarthest = 100.0f;  // no victim is farther than this, whatever attackRange says
constexpr float kPinReach = 1.5f;    // metres past the stopping distance at which it pins the victim
constexpr float kBiteReach = 1.0f;
constexpr float kPinSeconds = 0.4f;
constexpr float kAfterBite = 0.5f;
constexpr float kDrainPerSecond = 10.0f;  // the button's fill falls by this much health per second
constexpr float kRest = 1.0f;
constexpr float kArrived = 0.2f;  // metres past the stopping distance that count as at the followed place
constexpr float kTurnRate = 10.0f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// accepts about half a degree: 2 * acos(0.99999) = 0.51 degrees.
constexpr float kFacing = 0.99999f;
constexpr float kRunSpeed = 3.0f, kRunAnimation = 2.5f, kWalkSpeed = 1.2f, kDeathAnimation = 2.0f;
constexpr float kEffectLife = 3.0f;
constexpr float kCorpseSeconds = 10.0f;
constexpr std::size_t kExpectedEnemies = 16;

}  // namespace

void WolfController::Reflect(engine::Reflector& r) {
    r.Field("tempTarget", tempTarget);
    r.Field("Health", Health);
    r.Field("maxHealth", maxHealth);
    r.Field("attackRange", attackRange);
    r.Field("attack", attack);
    r.Field("attackLayer", attackLayer);
    r.Field("effectTemplate", effectTemplate);
    r.Field("effectTransform", effectTransform);
    r.Method("Attack", &WolfController::Attack);
    r.Method("OnEffect", &WolfController::OnEffect);
    r.Method("OnRun", &WolfController::OnRun);
    r.Method("OnWalk", &WolfController::OnWalk);
    r.Method("OnIdle", &WolfController::OnIdle);
    r.Method("OnDeath", &WolfController::OnDeath);
}

void WolfController::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    anim = GetComponent<engine::Animator>();
    overlaps_.reserve(kExpectedEnemies * 3);
    enemies_.reserve(kExpectedEnemies);
    if (engine::Button* button = attack.Get()) {
        // Cleared first so that one click cannot call Attack twice; listeners that others put on
        // the button are dropped as well.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, &WolfController::Attack);
        button->gameObject()->SetActive(true);
        fill_ = button->GetComponent<engine::Image>();
    }
    // The health at start counts as a full button, replacing any maxHealth loaded before.
    maxHealth = Health;
    if (!tempTarget)
        if (Vendrel::GameController* gc = Vendrel::GameController::Instance(); gc && gc->playerController)
            tempTarget = gc->playerController->transform();
}

void WolfController::Attack() {
    // The search comes before the stop, so a press with nobody in range leaves a walk in progress
    // running.
    if (!IsTarget()) return;
    StopAllRoutines();
    StartRoutine(AttackAction());
}

void WolfController::MoveOnTarget(engine::Transform* Target) {
    tempTarget = Target;
    StopAllRoutines();
    StartRoutine(ReachOnTarget());
}

bool WolfController::IsTarget() {
    using Vendrel::AI::BasicAI;
    using Vendrel::AI::BasicHitPoint;
    using Vendrel::AI::ZombieHitPoint;
    using Vendrel::AI::ZombiesManger;

    // Cleared first, so a search that finds nobody also forgets the former victim.
    tempAttack = nullptr;
    const engine::Vec3 here = transform()->Position();
    engine::Rt().Get<engine::PhysicsWorld>().OverlapSphere(here, attackRange, attackLayer, overlaps_);
    enemies_.clear();
    for (engine::Collider* collider : overlaps_) {
        engine::Transform* enemy = nullptr;
        if (const ZombieHitPoint* point = collider->GetComponent<ZombieHitPoint>()) {
            if (const ZombiesManger* zombie = point->manager.Get(); zombie && zombie->isAlive)
                enemy = zombie->transform();
        } else if (const BasicHitPoint* basic = collider->GetComponent<BasicHitPoint>()) {
            if (const BasicAI* dog = basic->manager.Get(); dog && dog->isAlive) enemy = dog->transform();
        }
        // One enemy can carry several hit colliders that all lead to the same brain transform, so
        // it is entered once.
        if (enemy && std::find(enemies_.begin(), enemies_.end(), enemy) == enemies_.end()) enemies_.push_back(enemy);
    }
    float nearest = kFarthest;
    for (engine::Transform* enemy : enemies_) {
        // Measured to the brain's transform, not to the collider that was touched. With enemies at
        // 4 m, 7 m and 4 m, the third is taken.
        const float distance = engine::Distance(here, enemy->Position());
        if (distance <= nearest) {  // of equally near ones the later wins
            nearest = distance;
            tempAttack = enemy;
        }
    }
    return bool(tempAttack);
}

bool WolfController::ReachedPathEnd(float margin) const {
    const engine::NavMeshAgent* nav = agent.Get();
    if (!nav || !nav->HasPath()) return false;
    const float remaining = nav->RemainingDistance();
    // A negative distance does not count as arrival. With a stopping distance of 0.5 and a margin
    // of 1.5, 1.9 m left passes and 2.0 m does not.
    return remaining >= 0.0f && remaining < nav->StoppingDistance() + margin;
}

bool WolfController::IsAttackRange(float value) {
    engine::NavMeshAgent* nav = agent.Get();
    if (!nav) return false;
    // Renewed on each poll so that the dog follows a victim that moves. If the victim is gone the
    // last destination stays, and the wait can still end there.
    if (const engine::Transform* victim = tempAttack.Get()) nav->SetDestination(victim->Position());
    engine::Log().Debug("agent :{}Rem :{}", nav->HasPath(), nav->RemainingDistance());
    return ReachedPathEnd(value);
}

bool WolfController::LookTarget() {
    const engine::Transform* victim = tempAttack.Get();
    if (!victim) return true;
    engine::Transform& self = *transform();
    engine::Vec3 to = victim->Position() - self.Position();
    to.y = 0.0f;  // turn the body, never tilt it
    if (engine::Magnitude(to) < 1e-4f) return true;
    engine::Quat facing = engine::LookRotation(engine::Normalized(to));
    // Covers part of the remaining turn: at 0.02 s per frame the factor is 0.2, so a 90 degree
    // turn has 72 degrees left after one step.
    self.Rotation(engine::Slerp(self.Rotation(), facing, kTurnRate * engine::GetTime().DeltaTime()));
    facing.x = 0.0f;
    facing.z = 0.0f;
    // q and -q are the same rotation, so the sign of the dot product is dropped; otherwise the
    // wait in AttackAction might go on although the dog faces its victim.
    return std::abs(glm::dot(facing, self.Rotation())) > kFacing;
}

void WolfController::OnEffect() {
    const engine::GameObject* effect = effectTemplate.Get();
    if (!effect) return;
    const engine::Transform* at = effectTransform ? effectTransform.Get() : transform();
    engine::Destroy(engine::Instantiate(*effect, at->Position(), effect->transform()->Rotation()), kEffectLife);
}

void WolfController::OnRun() {
    if (engine::NavMeshAgent* nav = agent.Get()) {
        nav->IsStopped(false);
        nav->Speed(kRunSpeed);
    }
    if (engine::Animator* a = anim.Get()) {
        a->Speed(kRunAnimation);
        a->SetInteger(kState, kMoving);
    }
}

void WolfController::OnWalk() {
    if (engine::Animator* a = anim.Get()) a->SetInteger(kState, kMoving);
    if (engine::NavMeshAgent* nav = agent.Get()) {
        nav->Speed(kWalkSpeed);
        nav->IsStopped(false);
    }
}

void WolfController::OnIdle() {
    if (engine::Animator* a = anim.Get()) a->SetInteger(kState, kIdle);
    if (engine::NavMeshAgent* nav = agent.Get()) {
        nav->IsStopped(true);
        nav->Speed(0.0f);
    }
    // Takes back the 2.5 playback rate of OnRun; OnWalk sets no rate of its own, so the walk after
    // a bite relies on this.
    if (engine::Animator* a = anim.Get()) a->Speed(1.0f);
}

void WolfController::OnDeath() {
    if (engine::Animator* a = anim.Get()) {
        a->Speed(kDeathAnimation);
        a->SetTrigger(kIsDead);
    }
    if (engine::NavMeshAgent* nav = agent.Get()) {
        nav->Speed(0.0f);
        nav->IsStopped(true);
    }
    if (engine::Button* button = attack.Get()) button->gameObject()->SetActive(false);
    engine::Destroy(gameObject(), kCorpseSeconds);
}

void WolfController::SendToVictim(const char* message) const {
    if (engine::Transform* victim = tempAttack.Get()) victim->gameObject()->SendMessage(message);
}

engine::Routine WolfController::ReachOnTarget() {
    const engine::Transform* followed = tempTarget.Get();
    if (!followed) co_return;
    engine::NavMeshAgent* nav = agent.Get();
    if (!nav) co_return;
    // The position is read once, and `followed` is not touched after the wait begins, when its
    // object may be gone.
    nav->SetDestination(followed->Position());
    OnWalk();
    auto arrived = [this] { return ReachedPathEnd(kArrived); };
    co_await engine::WaitUntil(arrived);
    OnIdle();
}

engine::Routine WolfController::AttackAction() {
    if (!tempAttack) co_return;
    if (engine::Button* button = attack.Get()) button->Interactable(false);
    if (engine::NavMeshAgent* nav = agent.Get()) nav->SetDestination(tempAttack->Position());
    OnRun();
    auto pinReach = [this] { return IsAttackRange(kPinReach); };
    co_await engine::WaitUntil(pinReach);

    SendToVictim("DogAttackFreez");
    if (engine::Animator* a = anim.Get()) a->SetInteger(kState, kAttacking);
    co_await engine::WaitForSeconds(kPinSeconds);

    SendToVictim("DogAttack");
    auto facing = [this] { return LookTarget(); };
    co_await engine::WaitUntil(facing);
    auto biteReach = [this] { return IsAttackRange(kBiteReach); };
    co_await engine::WaitUntil(biteReach);
    co_await engine::WaitForSeconds(kAfterBite);

    // Paid in full at once; only the button image lags behind. From 100, Health is 50 right away
    // while the fill slides from 1.0 to 0.5 over 5 s. A second attack brings it to 0 and so ends
    // in OnDeath.
    Health -= kAttackCost;
    for (float draining = kAttackCost; draining > 0.0f;) {
        draining = std::max(0.0f, draining - kDrainPerSecond * engine::GetTime().DeltaTime());
        if (engine::Image* image = fill_.Get(); image && maxHealth > 0.0f)
            image->FillAmount((Health + draining) / maxHealth);
        co_await engine::NextFrame();
    }
    OnIdle();
    co_await engine::WaitForSeconds(kRest);

    if (engine::Button* button = attack.Get()) button->Interactable(true);
    // MoveOnTarget stops all routines, this one too, so nothing that must still run may come after
    // it.
    if (Health > 0.0f)
        MoveOnTarget(tempTarget.Get());
    else
        OnDeath();
}
