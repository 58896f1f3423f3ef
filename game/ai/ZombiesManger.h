#pragma once
// The common enemy's brain. It enters standing, leaping or climbing out of the
// ground, waits until it is alert, then walks or crawls to its target on the
// navigation mesh and strikes when close (the strike states' AttackSMB deal
// the damage). A crawler stands up near the target; a weak walker shot in the
// head may fall and crawl on. Damage comes in through its ZombieHitPoint
// colliders; the one kill report goes to the mission handler.
//
// Index: records, operations, routines, configuration, state.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "game/ai/Damage.h"

namespace Vendrel {
struct ShadowEnemyZombies;
}

namespace Vendrel::AI {

class ZombiesManger : public engine::Component {
public:
    enum class ZombieType : int { Normal = 1, Crawl = 2 };
    enum class ZombiesStart : int { Idle = 0, Jump = 1, UnderGround = 2 };

    // One gait: the animator's "FollowType" value (also the sound index) and its speed.
    struct Sync {
        std::string name;  // a label only
        float animationIndex = 0.0f;
        float agentSpeed = 0.0f;  // metres per second
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;
    void Start() override;

    // Takes the placeholder's data (ShadowEnemy::Zombies).
    void SetZombieData(const ShadowEnemyZombies& temp);
    // Damage already scaled by the hit point's body part; ignored once dead.
    void OnHitDamage(Damage damage);
    // Makes every rigid body below the zombie kinematic (true) or simulated.
    void SetRigidBody(bool value);
    void RemoveZombie();
    // Animation events: 1 starts a flinch or a stand-up, 0 ends it, 10 ends a knock-back.
    void OnHit(int id);
    void OnHitSound();
    void OnAttackSound();
    // The companion dog holds it, then kills it.
    void DogAttackFreez();
    void DogAttack();
    // Within `range` metres of the end of a complete path to the target (plus
    // the agent's stopping distance); false while the agent is off, without a
    // path, or only on a partial one.
    [[nodiscard]] bool IsAgentDistance(float range) const;
    // One frame of the leap; true once it has landed.
    [[nodiscard]] bool IsJumped();
    engine::Routine IdleBehavior();
    engine::Routine FollowBehavior();

    ZombieType zombieType = ZombieType::Normal;
    ZombiesStart zombieStart = ZombiesStart::Idle;
    std::vector<Sync> syncFollow;  // walking gaits: at least 14
    std::vector<Sync> syncCrawl;   // crawling gaits: at least 3
    Sync currentSync;
    bool isAlive = true;
    bool IsAlert = false;  // hunts when set; the mission handler clears it to freeze a wave
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> tempTarget;  // the player, taken at start
    float attackDistance = 1.0f;                // metres of path left at which it strikes
    float crwalUpDistance = 1.0f;               // extra metres at which a crawler stands up
    float health = 100.0f;
    engine::Ref<engine::GameObject> damageTextTemplate;  // floating damage number; none shows no numbers
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> hitSounds;
    std::vector<engine::Ref<engine::AudioClip>> attackSounds;
    // The hit colliders of the standing and of the lying body; the one that
    // matches the zombie type is active (the drawn body has no bones to carry them).
    engine::Ref<engine::GameObject> standingBody;
    engine::Ref<engine::GameObject> crawlingBody;

private:
    void SelectType();
    void ShowHittEffect(const engine::Vec3& hitPoint, float damage);
    void Die(const Damage& damage);
    void Flinch(const Damage& damage);
    void BecomeType(ZombieType type);
    // A random one of the first `count` walking gaits.
    void PickFollowGait(int count);
    void FaceTarget(float deltaTime);
    [[nodiscard]] bool InState(int stateHash) const;

    int syncIndex = 0;                                        // preferred gait, from the mission data
    float attackValue = 1.0f;                                 // strike variant 1 ... 3
    float hitValue = 1.0f;                                    // flinch variant 1 ... 2
    float idleValue = 5.0f;                                   // the animator's "IdleType"
    float startDelay = 0.0f;                                  // seconds before it enters
    bool isAttack = false;                                    // in strike range
    bool IsRagdoll = false;                                   // dies as a ragdoll
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;  // found on first use
    bool hitBack = false;                                     // knocked back
    float effectTime = 1.0f;                                  // seconds a damage number lives
    float effectCount = 3.0f;                                 // damage numbers per hit
    bool IsHit = false;                                       // flinching or standing up: no movement
    float forwardLenght = 1.0f;                               // leap length, metres
    float jumpSpeed = 1.0f;                                   // leap speed factor
    bool tempGround = false;                                  // the leap has found the ground
    engine::Vec3 tempJumpPosition{0.0f};

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::NavMeshAgent> agent;
};

}  // namespace Vendrel::AI

template <>
struct engine::EnumNames<Vendrel::AI::ZombiesManger::ZombieType> {
    using E = Vendrel::AI::ZombiesManger::ZombieType;
    static constexpr EnumName<E> names[] = {{"Normal", E::Normal}, {"Crawl", E::Crawl}};
};
template <>
struct engine::EnumNames<Vendrel::AI::ZombiesManger::ZombiesStart> {
    using E = Vendrel::AI::ZombiesManger::ZombiesStart;
    static constexpr EnumName<E> names[] = {{"Idle", E::Idle}, {"Jump", E::Jump}, {"UnderGround", E::UnderGround}};
};
