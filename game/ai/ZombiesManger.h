#pragma once
// The common enemy's brain. It enters standing, leaping or climbing out of the
// ground, waits until it is alert, then walks or crawls to its target on the
// navigation mesh and strikes when close (the strike states' AttackSMB deal
// the damage). A crawler stands up near the target; a weak walker shot in the
// head may fall and crawl on. Damage comes in through its ZombieHitPoint
// colliders; the one kill report goes to the mission handler.
//
// Index: records, operations, routines, configuration, state.
#include <vector>

#include "engine/routines/Routine.h"
#include "game/ai/EnemyBrain.h"

namespace Vendrel {
struct ShadowEnemyZombies;
}

namespace Vendrel::AI {

class ZombiesManger : public EnemyBrain {
public:
    enum class ZombieType : int { Normal = 1, Crawl = 2 };
    enum class ZombiesStart : int { Idle = 0, Jump = 1, UnderGround = 2 };

    // One gait: the animator's "FollowType" value (also the sound index) and its speed.
    using Sync = EnemySync;

    void Reflect(engine::Reflector& r) override;
    void Start() override;

    // Takes the placeholder's data (ShadowEnemy::Zombies).
    void SetZombieData(const ShadowEnemyZombies& temp);
    // Damage already scaled by the hit point's body part; ignored once dead.
    void OnHitDamage(Damage damage);
    void RemoveZombie();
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
    float attackDistance = 1.0f;   // metres of path left at which it strikes
    float crwalUpDistance = 1.0f;  // extra metres at which a crawler stands up
    // The hit colliders of the standing and of the lying body; the one that
    // matches the zombie type is active. A ragdoll zombie has neither: its
    // hit points sit on the rig's limbs and follow the drawn pose.
    engine::Ref<engine::GameObject> standingBody;
    engine::Ref<engine::GameObject> crawlingBody;

private:
    EnemySync& Gait() override { return currentSync; }
    void DogKilled() override;
    void SelectType();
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
    // IsHit here: flinching or standing up, no movement.
    float forwardLenght = 1.0f;                               // leap length, metres
    float jumpSpeed = 1.0f;                                   // leap speed factor
    bool tempGround = false;                                  // the leap has found the ground
    engine::Vec3 tempJumpPosition{0.0f};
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
