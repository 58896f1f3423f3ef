/*
 * Drives a zombie through two coroutines that start each other: IdleBehavior plays the entrance
 * and waits for alert and target, and FollowBehavior runs the chase frame by frame and goes back
 * to waiting when either is lost. Hits come in through OnHitDamage, which ends in Die or Flinch
 * and affects the chase through shared fields such as isAlive, zombieType and currentSync. When a
 * zombie falls or stands up, the animator's type, the gait and the active hit body have to change
 * together. SetZombieData belongs before Start, which already acts on the type and begins the
 * entrance.
 */
#include "game/ai/ZombiesManger.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationHash.h"
#include "engine/core/Api.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/Waits.h"
#include "game/ai/EnemyMotion.h"
#include "game/ai/RagdollHitPoints.h"
#include "game/ai/ZombieHitPoint.h"
#include "game/missions/ShadowEnemy.h"
#include "game/missions/SoundController.h"

namespace Vendrel::AI {

namespace {

constexpr int kType = engine::AnimationHash("Type");
constexpr int kIdleType = engine::AnimationHash("IdleType");
constexpr int kFollowType = engine::AnimationHash("FollowType");
constexpr int kAttackType = engine::AnimationHash("AttackType");
constexpr int kHitType = engine::AnimationHash("HitType");
constexpr int kDieType = engine::AnimationHash("DieType");
constexpr int kIsAttack = engine::AnimationHash("IsAttack");
constexpr int kGround = engine::AnimationHash("Ground");
constexpr int kJump = engine::AnimationHash("Jump");
constexpr int kHitTrigger = engine::AnimationHash("HitTrigger");
constexpr int kIsDead = engine::AnimationHash("IsDead");
constexpr int kStandUp = engine::AnimationHash("standUp");

constexpr int kIdleAnimatorType = 0;  // the animator's "Type" before the chase
constexpr int kWalkGaits = 14;        // gaits a crawler that stood up draws from
constexpr int kFallenGaits = 4;       // gaits a walker that fell draws from
constexpr int kDefaultWalkGait = 9;
constexpr int kDefaultCrawlGait = 2;
constexpr float kFallHealth = 50.0f;  // a head shot below this may fell a walker
constexpr float kTurnRate = 5.0f;     // facing the target while striking, per second
constexpr float kStandUpPause = 0.5f;
constexpr float kStandUpHold = 1.0f;
constexpr float kLandingPause = 0.3f;
constexpr float kRemoveDelay = 3.0f;
constexpr float kDogKillDestroyDelay = 10.0f;
constexpr float kRagdollPush = 3000.0f;
// The leap lands on anything but the enemies' hit colliders, its own included.
constexpr int kEnemyHitLayer = 14;
constexpr int kGroundMask = ~(1 << kEnemyHitLayer);

void PlaySound(SoundController::SoundType type) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(type);
}

}  // namespace

void ZombiesManger::Reflect(engine::Reflector& r) {
    r.Field("zombieType", zombieType);
    r.Field("zombieStart", zombieStart);
    r.Field("syncFollow", syncFollow);
    r.Field("syncCrawl", syncCrawl);
    r.Field("syncIndex", syncIndex);
    r.Field("startDelay", startDelay);
    r.Field("attackDistance", attackDistance);
    r.Field("crwalUpDistance", crwalUpDistance);
    r.Field("IsRagdoll", IsRagdoll);
    r.Field("forwardLenght", forwardLenght);
    r.Field("jumpSpeed", jumpSpeed);
    r.Field("standingBody", standingBody);
    r.Field("crawlingBody", crawlingBody);
    ReflectShared(r);
}

void ZombiesManger::SetZombieData(const ShadowEnemyZombies& temp) {
    zombieType = temp.type;
    zombieStart = temp.start;
    startDelay = temp.delay;
    syncIndex = temp.SyncIndex;
    health = float(temp.health);
    forwardLenght = temp.jumpLenght;
}

// --- lifecycle ------------------------------------------------------------------

void ZombiesManger::Start() {
    SelectType();
    if (IsRagdoll) {
        SetRigidBody(true);
        PlaceRagdollHitPoints<ZombieHitPoint>(*gameObject());
    }
    TakePlayer();
}

void ZombiesManger::SelectType() {
    TakeParts();
    BecomeType(zombieType);
    // Stopped first so that a repeated call does not leave two behaviours driving the same zombie.
    StopAllRoutines();
    StartRoutine(IdleBehavior());
    attackValue = float(engine::Rand().Range(1, 4));
}

// --- entering, waiting and the chase ----------------------------------------------

engine::Routine ZombiesManger::IdleBehavior() {
    if (anim) {
        anim->SetInteger(kType, kIdleAnimatorType);
        anim->SetFloat(kIdleType, idleValue);
    }
    co_await engine::WaitForSeconds(startDelay);
    switch (zombieStart) {
        case ZombiesStart::UnderGround:
            if (anim) {
                anim->SetBool(kGround, true);
                anim->SetTrigger(kJump);
            }
            break;
        case ZombiesStart::Jump: {
            const engine::Transform& self = *transform();
            // With forwardLenght 3 the goal lies 3 m ahead of the zombie's present place and 0.2 m
            // above it. It and tempGround must be set before IsJumped is first polled.
            tempJumpPosition = self.Position() + self.Forward() * forwardLenght + self.Up() / 5.0f;
            tempGround = false;
            if (anim) anim->SetTrigger(kJump);
            auto landed = [this] { return IsJumped(); };
            co_await engine::WaitUntil(landed);
            if (anim) anim->SetBool(kGround, true);
            co_await engine::WaitForSeconds(kLandingPause);
            break;
        }
        case ZombiesStart::Idle:
            co_await engine::NextFrame();
            break;
    }
    // The entrance is used up: a zombie sent back here by FollowBehavior waits out startDelay
    // again but does not leap or climb a second time.
    zombieStart = ZombiesStart::Idle;
    if (agent) agent->Enabled(true);

    while ((isAlive && !target) || !IsAlert) co_await engine::EndOfFrame();

    PlaySound(SoundController::SoundType::Alert);
    const bool crawls = zombieType == ZombieType::Crawl;
    const std::vector<Sync>& gaits = crawls ? syncCrawl : syncFollow;
    // A syncIndex outside the list falls back to the default: 20 with 14 walking gaits gives 9,
    // and a crawler gets 2. If even that is beyond the list, currentSync keeps its former value.
    const int index =
        syncIndex >= 0 && syncIndex < int(gaits.size()) ? syncIndex : (crawls ? kDefaultCrawlGait : kDefaultWalkGait);
    if (index < int(gaits.size()))
        currentSync = gaits[std::size_t(index)];
    else
        engine::Log().Error("ZombiesManger \"{}\": no {} gait {}", gameObject()->Name(), crawls ? "crawl" : "walk",
                            index);
    if (anim) anim->SetInteger(kType, int(zombieType));
    // Flinch ignores hits while hitBack is set, and FollowBehavior holds the speed at 0 while
    // IsHit is set, so both are cleared before the chase.
    hitBack = false;
    IsHit = false;
    StartRoutine(FollowBehavior());
}

engine::Routine ZombiesManger::FollowBehavior() {
    while (true) {
        if (!isAlive || !IsAlert || !target) {
            if (agent) agent->Speed(0.0f);
            if (!target || !IsAlert) {
                // The stop has to come before the start, or the new IdleBehavior would be stopped
                // with the rest. A dead zombie that still has its target and alert does not get
                // here and simply ends.
                StopAllRoutines();
                StartRoutine(IdleBehavior());
            }
            co_await engine::NextFrame();
            co_return;
        }
        if (zombieType == ZombieType::Crawl) {
            isAttack = false;
            // With the default distances this is 1 + 1 = 2 m beyond the stopping distance. A true
            // result also means that agent is set, which the unguarded call below relies on.
            if (IsAgentDistance(crwalUpDistance + attackDistance)) {
                if (anim) anim->SetInteger(kType, int(ZombieType::Normal));
                agent->IsStopped(true);
                co_await engine::WaitForSeconds(kStandUpPause);
                if (agent && agent->Enabled()) agent->IsStopped(false);
                BecomeType(ZombieType::Normal);
                PickFollowGait(kWalkGaits);
            }
        } else {
            isAttack = IsAgentDistance(attackDistance);
            // The agent gives up turning during a strike, as FaceTarget then sets the rotation
            // itself.
            if (agent) agent->UpdateRotation(!isAttack);
            if (isAttack) FaceTarget(engine::GetTime().DeltaTime());
        }
        if (anim) {
            anim->SetBool(kIsAttack, isAttack);
            anim->SetFloat(kAttackType, attackValue);
        }
        if (agent && agent->Enabled() && target) {
            // Renewed even while the zombie stands still, because IsAgentDistance measures this
            // path on the next frame and so notices a target that walks away.
            agent->SetDestination(target->Position());
            agent->Speed(IsHit || isAttack ? 0.0f : currentSync.agentSpeed);
        }
        if (anim) anim->SetFloat(kFollowType, currentSync.animationIndex);
        // The loop itself pauses for this second, so destination and facing are not updated
        // meanwhile. Clearing IsHit lets the zombie move again unless it is striking.
        if (IsHit && InState(kStandUp)) {
            co_await engine::WaitForSeconds(kStandUpHold);
            IsHit = false;
        }
        co_await engine::NextFrame();
    }
}

// Does one step per call, polled by the WaitUntil in IdleBehavior, and switches the agent on only
// after the landing.
bool ZombiesManger::IsJumped() {
    if (!StepLeap(*transform(), tempJumpPosition, tempGround, jumpSpeed, kGroundMask)) return false;
    if (agent) agent->Enabled(true);
    return true;
}

bool ZombiesManger::IsAgentDistance(float range) const {
    return agent && agent->Enabled() && agent->HasPath() &&
           agent->PathStatus() == engine::NavMeshPathStatus::Complete &&
           agent->RemainingDistanceBelow(agent->StoppingDistance() + range);
}

// The caller must make sure that target is set. An offset near zero gives no direction, so the
// rotation then stays. At 0.02 s per frame a step covers a tenth of the remaining turn.
void ZombiesManger::FaceTarget(float deltaTime) {
    engine::Transform& self = *transform();
    engine::Vec3 to = target->Position() - self.Position();
    to.y = 0.0f;  // turn the body, never tilt it
    if (engine::Magnitude(to) < 1e-4f) return;
    self.Rotation(engine::Slerp(self.Rotation(), engine::LookRotation(engine::Normalized(to)), kTurnRate * deltaTime));
}

bool ZombiesManger::InState(int stateHash) const {
    return anim && anim->GetCurrentAnimatorStateInfo(0).NameHash() == stateHash;
}

void ZombiesManger::PickFollowGait(int count) {
    // Keeps the draw inside a short list: a count of 14 with 10 gaits draws an index from 0 to 9.
    const int n = std::min(count, int(syncFollow.size()));
    if (n <= 0) {
        engine::Log().Error("ZombiesManger \"{}\": no walking gaits", gameObject()->Name());
        return;
    }
    currentSync = syncFollow[std::size_t(engine::Rand().Range(0, n))];
}

// Changes only zombieType and the hit bodies; the animator's type and the gait have to be set
// separately.
void ZombiesManger::BecomeType(ZombieType type) {
    zombieType = type;
    if (standingBody) standingBody->SetActive(type == ZombieType::Normal);
    if (crawlingBody) crawlingBody->SetActive(type == ZombieType::Crawl);
}

// --- damage ---------------------------------------------------------------------

void ZombiesManger::OnHitDamage(Damage damage) {
    if (!isAlive) return;
    health -= damage.value;
    ShowHittEffect(damage.hitPosition, damage.value);
    if (health <= 0.0f)
        Die(damage);
    else
        Flinch(damage);
    // A zombie hit before it had a target gets tempTarget, which meets one of the two conditions
    // IdleBehavior waits for.
    if (!target) target = tempTarget;
}

void ZombiesManger::Die(const Damage& damage) {
    // Cleared first: OnHitDamage returns early from now on, so later hits on the body do not
    // report a second kill.
    isAlive = false;
    health = 0.0f;
    StopAgent(agent.Get());
    if (IsRagdoll) {
        FallAsRagdoll(damage, kRagdollPush);
    } else if (anim) {
        anim->SetTrigger(kIsDead);
        anim->SetFloat(kDieType, 0.0f);
    }
    const bool isHead = damage.hitPart == HitPart::Head;
    if (isHead) PlaySound(SoundController::SoundType::HeadShotVoice);
    ReportKill(isHead);
    Invoke(&ZombiesManger::RemoveZombie, kRemoveDelay);
    StopAllRoutines();
}

void ZombiesManger::Flinch(const Damage& damage) {
    if (zombieType == ZombieType::Crawl || hitBack) return;
    hitValue = float(engine::Rand().Range(1, 3));
    // A fall needs a head hit that leaves less than 50 health and a hitValue of 1, one chance in
    // two. Close to the target it is ruled out, since FollowBehavior would stand the crawler up
    // again at that same distance.
    if (damage.hitPart == HitPart::Head && hitValue == 1.0f && health < kFallHealth &&
        !IsAgentDistance(crwalUpDistance + attackDistance)) {
        if (anim) anim->SetInteger(kType, int(ZombieType::Crawl));
        PickFollowGait(kFallenGaits);
        BecomeType(ZombieType::Crawl);
    }
    if (!IsHit && anim) {
        anim->SetFloat(kHitType, hitValue);
        anim->SetTrigger(kHitTrigger);
    }
}

void ZombiesManger::RemoveZombie() { gameObject()->SetActive(false); }

// --- the companion dog -----------------------------------------------------------

void ZombiesManger::DogKilled() { FallToDog(kDogKillDestroyDelay); }

}  // namespace Vendrel::AI
