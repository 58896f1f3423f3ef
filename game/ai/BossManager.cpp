/*
 * Drives axe, suicide and gun bosses through one idle routine and one chase routine. The chase
 * loop measures the range, turns the boss and picks the animator state, then branches by type: axe
 * and gun bosses hold still for an attack, step aside and wait out a cooldown, while the suicide
 * boss explodes once in range. During the cooldown target is empty and the boss heads for
 * tempPositon; tempTarget remembers whom to chase afterwards. The loop itself does not call
 * OnAttack or OnFireEvent, which deal the strikes and shots.
 */
#include "game/ai/BossManager.h"

#include <cmath>

#include "engine/core/Api.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/Waits.h"
#include "game/ai/BossHitPoint.h"
#include "game/ai/EnemyMotion.h"
#include "game/ai/RagdollHitPoints.h"
#include "game/missions/GameController.h"
#include "game/missions/ShadowEnemy.h"
#include "game/missions/SoundController.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"

namespace Vendrel::AI {

namespace {

constexpr int kIsJump = engine::AnimationHash("IsJump");
constexpr int kGround = engine::AnimationHash("Ground");

constexpr float kTurnRate = 5.0f;  // share of the way to facing the player per second while in range
// The dot of two unit rotations is the cosine of half the angle between them, so 0.989 accepts an
// error of about 17 degrees.
constexpr float kFacing = 0.989f;  // |dot| of the rotations at which it counts as facing
constexpr float kReach = 1.5f;     // attacks reach this times the attack range
constexpr float kAxeSwing = 1.5f;  // seconds an axe attack holds the boss
constexpr float kGunBurst = 3.0f;  // seconds a gun attack holds the boss
constexpr float kLandingPause = 0.3f;
constexpr float kEffectLife = 3.0f;  // seconds a smash or blast effect stays
constexpr float kCorpseSeconds = 3.0f;
constexpr float kRagdollPush = 5000.0f;
constexpr float kHeavyBlow = 500.0f;  // the axe's second attack
constexpr float kEnragedRange = 3.0f;
constexpr float kEnragedCoolDown = 1.0f;
constexpr float kSideProbe = 4.0f;  // a wall this near on one side sends it to the other
constexpr float kSideStep = 3.0f;
constexpr float kProbeHeight = 1.0f;  // the side ray runs at the waist, clear of the floor
constexpr int kWanderTries = 16;      // a wander point is usually found in two
// The leap and the side ray ignore the enemies' hit colliders, the boss's own included.
constexpr int kEnemyHitLayer = 14;
constexpr int kSolidMask = ~(1 << kEnemyHitLayer);

void PlaySound(SoundController::SoundType type) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(type);
}

// A copy of an effect template that removes itself after `seconds`.
void SpawnEffect(const engine::Ref<engine::GameObject>& effect, const engine::Vec3& at) {
    if (effect) engine::Destroy(engine::Instantiate(*effect, at, engine::Identity()), kEffectLife);
}

}  // namespace

void BossManager::Sync::Reflect(engine::Reflector& r) {
    EnemySync::Reflect(r);
    r.Field("attackRange", attackRange);
}

void BossManager::Reflect(engine::Reflector& r) {
    r.Field("bossType", bossType);
    r.Field("syncFollow", syncFollow);
    r.Field("IsRagdoll", IsRagdoll);
    r.Field("attackTime", attackTime);
    r.Field("explodeParticle", explodeParticle);
    r.Field("explodeDamage", explodeDamage);
    r.Field("earthQuickParticle", earthQuickParticle);
    r.Field("earthQuickDamage", earthQuickDamage);
    r.Field("pistol", pistol);
    r.Field("bullet", bullet);
    r.Field("forwardLenght", forwardLenght);
    r.Field("jumpSpeed", jumpSpeed);
    r.Field("jumpDelay", jumpDelay);
    r.Field("IsJump", IsJump);
    r.Field("bossBodies", bossBodies);
    ReflectShared(r);
    r.Method("OnAttack", &BossManager::OnAttack);
    r.Method("OnFireEvent", &BossManager::OnFireEvent);
}

// Has to run before Start, which shows the body for the type, starts the idle routine that looks
// up its style, and records the health as the maximum.
void BossManager::SetBossData(const ShadowEnemyBoss& temp) {
    bossType = temp.type;
    IsJump = temp.IsJump;
    forwardLenght = temp.jumpLenght;
    jumpDelay = temp.jumpDelay;
    health = float(temp.health);
}

// --- lifecycle ------------------------------------------------------------------

void BossManager::Start() {
    ShowBody();
    SelectType();
    if (IsRagdoll) {
        SetRigidBody(true);
        PlaceRagdollHitPoints<BossHitPoint>(*gameObject());
    }
    TakePlayer();
    maxHealth = health;
    if (tempTarget) tempPositon = tempTarget->Position();
}

// bossBodies follows the order of the boss types. A type without an entry leaves all listed bodies
// hidden.
void BossManager::ShowBody() {
    for (std::size_t i = 0; i < bossBodies.size(); ++i)
        if (bossBodies[i]) bossBodies[i]->SetActive(i == std::size_t(bossType));
}

void BossManager::SelectType() {
    TakeParts();
    // Only one behaviour routine may steer the boss, so a restart clears the old one first.
    StopAllRoutines();
    StartRoutine(IdleBehavior());
    if (audioSource && !hitSounds.empty() && hitSounds[0]) audioSource->PlayOneShot(hitSounds[0]);
}

// --- waking and the chase -----------------------------------------------------------

engine::Routine BossManager::IdleBehavior() {
    if (const auto index = std::size_t(bossType); index < syncFollow.size()) {
        // This is a copy: Enrage changes its range without touching the list, and the next pass
        // through idle loads the listed values again.
        currentSync = syncFollow[index];
    } else {
        engine::Log().Error("BossManager \"{}\": no syncFollow entry for type {}; it stands still",
                            gameObject()->Name(), engine::EnumToString(bossType));
        currentSync = {};
    }
    if (anim) {
        anim->SetFloat(kType, float(bossType));
        anim->SetInteger(kState, kIdle);
        anim->SetFloat(kAttackType, 0.0f);
    }
    while ((isAlive && !target) || !IsAlert) co_await engine::EndOfFrame();

    if (UIController* ui = GameController::Display()) ui->OnHeadShot(currentSync.name);
    if (IsJump) {
        co_await engine::WaitForSeconds(jumpDelay);
        const engine::Transform& self = *transform();
        // The landing point is fixed before the leap begins. With a forwardLenght of 6 it lies 6
        // units ahead and 0.2 units up.
        tempJumpPosition = self.Position() + self.Forward() * forwardLenght + self.Up() / 5.0f;
        tempGround = false;
        if (anim) {
            anim->SetTrigger(kIsJump);
            anim->SetBool(kGround, false);
        }
        auto landed = [this] { return IsJumped(); };
        // The condition itself advances the leap: each poll calls StepLeap, and the wait ends when
        // that reports the landing.
        co_await engine::WaitUntil(landed);
        if (anim) anim->SetBool(kGround, true);
        // It leaps in once; waking again later it just walks.
        IsJump = false;
        co_await engine::WaitForSeconds(kLandingPause);
    }
    // The chase loop gives no destination or walking speed to a disabled agent, so it must be on
    // before the loop starts.
    if (agent) agent->Enabled(true);
    PlaySound(SoundController::SoundType::Alert);
    if (anim) anim->SetInteger(kState, kMove);
    IsHit = false;
    StartRoutine(FollowBehavior());
}

engine::Routine BossManager::FollowBehavior() {
    for (;;) {
        if (!isAlive || !IsAlert) {
            if (agent) agent->Speed(0.0f);
            // A living boss that lost its alert goes back to waiting; for a dead one the loop
            // simply ends.
            if (isAlive) {
                StopAllRoutines();
                StartRoutine(IdleBehavior());
            }
            co_return;
        }
        engine::NavMeshAgent* nav = agent.Get();
        engine::Animator* animator = anim.Get();

        // During a cooldown target is empty, and the side-step or wander point takes its place.
        targetPosition = target ? target->Position() : tempPositon;
        if (nav && nav->Enabled()) {
            nav->SetDestination(targetPosition);
            // Both flags still hold the values of the previous pass, since they are updated below.
            // A boss that comes into range therefore stops one pass later.
            nav->Speed(IsHit || IsAttack ? 0.0f : currentSync.agentSpeed);
        }
        // The range is measured to targetPosition, which may be a mere wander point; requiring a
        // target keeps the boss from attacking that spot.
        IsAttack = target && IsAgentDistance(currentSync.attackRange);
        if (nav) nav->UpdateRotation(!IsAttack);
        if (IsAttack) {
            // In this loop IsHit means that the boss faces its target well enough to attack. Until
            // then it stands in the idle state and turns.
            IsHit = TurnToTarget(engine::GetTime().DeltaTime());
            if (animator) animator->SetInteger(kState, IsHit ? kAttack : kIdle);
        } else if (animator) {
            animator->SetInteger(kState, target || (nav && nav->HasPath()) ? kMove : kIdle);
        }

        switch (bossType) {
            case BossType::AxeKing:
                if (IsAttack && IsHit) {
                    engine::Log().Info("Attack");
                    if (animator) animator->SetInteger(kState, kAttack);
                    // During the cooldown TurnToTarget is not called, so a flag left set here
                    // would hold the speed at zero all that time.
                    IsHit = false;
                    if (nav) nav->Speed(0.0f);
                    co_await engine::WaitForSeconds(kAxeSwing);
                    StepAside();
                    // Skipping the frame wait cannot spin the loop: StepAside has emptied target,
                    // so the next pass does not attack and either ends or reaches the wait at the
                    // bottom.
                    continue;
                }
                if ((CoolingDown() || target) && PathIncomplete()) SetRandomPostion(currentSync.attackRange);
                // Once the cooldown is over, this takes back the target that StepAside let go.
                if (!CoolingDown() && !target) target = tempTarget;
                break;
            case BossType::SuicideAttack:
                // Being in range is enough, whichever way the boss faces. OnExpolsion clears
                // isAlive, so a further pass would end the loop instead of exploding again.
                if (IsAttack) OnExpolsion();
                break;
            case BossType::Shooter:
                if (IsAttack && IsHit) {
                    IsHit = false;
                    if (nav) nav->Speed(0.0f);
                    co_await engine::WaitForSeconds(kGunBurst);
                    StepAside();
                    continue;
                }
                if (CoolingDown()) {
                    // A point the agent cannot fully reach is swapped for a random one, searched
                    // with half the attack range as radius.
                    if (PathIncomplete()) SetRandomPostion(currentSync.attackRange * 0.5f);
                } else {
                    target = tempTarget;
                }
                break;
        }
        co_await engine::NextFrame();
    }
}

bool BossManager::TurnToTarget(float deltaTime) {
    engine::Transform& self = *transform();
    engine::Vec3 to = target->Position() - self.Position();
    to.y = 0.0f;  // turn the body, never tilt it
    const engine::Quat before = self.Rotation();
    // With the target straight above or below there is no level direction to turn to. Counting
    // this as facing lets the attack go ahead.
    if (engine::Magnitude(to) < 1e-4f) return true;
    engine::Quat facing = engine::LookRotation(engine::Normalized(to));
    self.Rotation(engine::Slerp(before, facing, kTurnRate * deltaTime));
    facing.x = 0.0f;
    facing.z = 0.0f;
    // Compares with the rotation from before this frame's turn, so the answer lags one frame
    // behind. The absolute value is needed because a quaternion and its negative describe the same
    // rotation.
    const float f = std::abs(glm::dot(facing, before));
    engine::Log().Debug("ANGLE {}", f);
    return f >= kFacing;
}

// Measures to targetPosition rather than to target, so the chase loop has to set that first.
bool BossManager::IsAgentDistance(float range) const {
    return engine::Distance(targetPosition, transform()->Position()) < range;
}

// Having no path at all gives false; the answer is true only for an existing path that does not
// lead all the way.
bool BossManager::PathIncomplete() const {
    return agent && agent->Enabled() && agent->HasPath() && agent->PathStatus() != engine::NavMeshPathStatus::Complete;
}

bool BossManager::CoolingDown() const { return engine::GetTime().Seconds() < tempTime; }

void BossManager::StepAside() {
    // Stores the moment the cooldown ends, not its length: an attack that ends at 100 s with an
    // attackTime of 4 keeps CoolingDown true until 104 s.
    tempTime = engine::GetTime().Seconds() + attackTime;
    target = nullptr;
    const engine::Transform& self = *transform();
    const engine::Vec3 side = IsLeft ? -self.Right() : self.Right();
    IsLeft = !IsLeft;
    auto& physics = engine::Rt().Get<engine::PhysicsWorld>();
    // Brings the colliders up to date with transforms moved this frame, so the ray does not test
    // old positions.
    physics.SyncTransforms();
    engine::RaycastHit hit;
    if (physics.Raycast(self.Position() + engine::kUp * kProbeHeight, side, hit, kSideProbe, kSolidMask,
                        engine::QueryTriggers::Ignore)) {
        tempPositon = self.Position() - side * kSideStep;
        // The second flip keeps the sides alternating by the move really made: it wanted left, was
        // blocked and went right, so left is next.
        IsLeft = !IsLeft;
    } else {
        tempPositon = self.Position() + side * kSideStep;
    }
}

engine::Vec3 BossManager::RandomNavmeshPosition(float radius) const {
    const engine::Transform& self = *transform();
    // The point may lie up to radius away in any direction, height included. The mesh search
    // reaches another radius from there, so with 3 the result can be nearly 6 away.
    const engine::Vec3 candidate = self.Position() + engine::Rand().InsideUnitSphere() * radius;
    engine::NavMeshHit hit;
    if (engine::Rt().Get<engine::NavigationSystem>().SamplePosition(candidate, radius, hit)) return hit.position;
    // With no mesh nearby the boss gets a point one unit ahead, which is not checked against the
    // mesh.
    return self.Position() + self.Forward();
}

void BossManager::SetRandomPostion(float range) {
    const engine::Vec3 player = tempTarget ? tempTarget->Position() : transform()->Position();
    // Capped: next to the player every point may be nearer it than the boss.
    for (int i = 0; i < kWanderTries; ++i) {
        tempPositon = RandomNavmeshPosition(range);
        // Keeps a point that is at least as far from the player as from the boss: 5 from the
        // player and 3 from the boss passes. If all tries fail, the last point stays.
        if (engine::Distance(tempPositon, player) >= engine::Distance(tempPositon, transform()->Position())) return;
    }
}

bool BossManager::IsJumped() {
    if (!StepLeap(*transform(), tempJumpPosition, tempGround, jumpSpeed, kSolidMask)) return false;
    if (agent) agent->Enabled(true);
    return true;
}

// --- attacks --------------------------------------------------------------------

void BossManager::OnAttack(int id) {
    engine::Log().Info("Attack Id");
    if (id != 1 && id != 2) return;
    // Ids count from 1 and the list from 0. An attack without a sound still deals its damage
    // below.
    if (audioSource && std::size_t(id) <= attackSounds.size() && attackSounds[std::size_t(id - 1)])
        audioSource->PlayOneShot(attackSounds[std::size_t(id - 1)]);
    if (id == 1) SpawnEffect(earthQuickParticle, transform()->Position() + transform()->Forward());
    // With an attack range of 2 the blow reaches 3, so a player who backs off slightly during the
    // swing can still be caught.
    DamagePlayerWithin(kReach * currentSync.attackRange, id == 1 ? earthQuickDamage : kHeavyBlow);
}

void BossManager::OnFireEvent(int id) {
    if (id == 1) {
        // The same event both shows and hides the pistol, depending on its current state.
        if (pistol) pistol->SetActive(!pistol->ActiveSelf());
    } else if (id == 2 && pistol && bullet && tempTarget) {
        const engine::Vec3 from = pistol->transform()->Position();
        // Aims one unit above the target's origin. It reads tempTarget because target is empty
        // during a cooldown.
        const engine::Vec3 aim = tempTarget->Position() + tempTarget->Up();
        engine::Instantiate(*bullet, from, engine::LookRotation(engine::Normalized(aim - from)));
    }
}

void BossManager::OnExpolsion() {
    if (!isAlive) return;
    SpawnEffect(explodeParticle, transform()->Position());
    DamagePlayerWithin(kReach * currentSync.attackRange, explodeDamage);
    // This end bypasses Die, so the flag is cleared here. OnHitDamage then ignores further hits
    // and cannot report the kill a second time.
    isAlive = false;
    ReportKill(false);
    engine::Destroy(gameObject());
}

void BossManager::DamagePlayerWithin(float reach, float damage) {
    auto& physics = engine::Rt().Get<engine::PhysicsWorld>();
    physics.SyncTransforms();
    // This collects colliders on all layers; just those with a playercontroller on their own
    // object lead to damage.
    physics.OverlapSphere(transform()->Position(), reach, engine::kAllLayers, overlaps_);
    for (engine::Collider* collider : overlaps_)
        if (auto* player = collider->GetComponent<playercontroller>()) player->Damage(damage, true);
}

// --- damage ---------------------------------------------------------------------

void BossManager::OnHitDamage(Damage damage) {
    if (!isAlive) return;
    health -= damage.value;
    ShowHittEffect(damage.hitPosition, damage.value);
    if (health <= 0.0f)
        Die(damage);
    else if (bossType == BossType::AxeKing && health / maxHealth <= 0.5f)
        Enrage();
}

void BossManager::Die(const Damage& damage) {
    // Cleared first, so hits on the falling body are ignored from here on.
    isAlive = false;
    health = 0.0f;
    StopAgent(agent.Get());
    if (IsRagdoll)
        FallAsRagdoll(damage, kRagdollPush);
    else if (anim)
        anim->SetTrigger(kIsDead);
    ReportKill(damage.hitPart == HitPart::Head);
    // Ends the chase loop and any attack pause, which could otherwise go on steering the body
    // until it is removed.
    StopAllRoutines();
    engine::Destroy(gameObject(), kCorpseSeconds);
}

void BossManager::Enrage() {
    health = maxHealth;
    if (anim) anim->SetFloat(kAttackType, 1.0f);
    currentSync.attackRange = kEnragedRange;
    attackTime = kEnragedCoolDown;
}

// --- the companion dog -----------------------------------------------------------

void BossManager::DogKilled() { FallToDog(kCorpseSeconds); }

}  // namespace Vendrel::AI
