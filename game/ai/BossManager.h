#pragma once
// The bosses' brain, one class for the three kinds a mission can place: the
// axe king smashes the ground and heals itself whenever a hit leaves it at half
// health or less; the bloated one runs at the player and blows up; the gunman
// shoots. A boss waits until it is alert, shows its name on the display, may
// leap in, then chases the player on the navigation mesh and attacks only when
// it faces the player; after an axe or gun attack it steps to one side and
// keeps away for a cool-down. Damage comes in through its BossHitPoint
// colliders; the one kill report goes to the mission handler.
//
// The animator graph times the attacks: the axe clips raise OnAttack(1) (the
// ground smash) or OnAttack(2) (the heavy blow), the gun clip raises
// OnFireEvent(1) to draw and holster the pistol and OnFireEvent(2) per shot.
// Parameters: "Type" (float, the boss type), "State" (int: 0 idle, 1 move,
// 2 attack), "AttackType" (float: 0 normal, 1 enraged), "IsDead", "IsJump" and
// "DogAttack" (triggers), "Ground" and "HitBack" (bools).
//
// Index: records, operations, routines, configuration, state.
#include <vector>

#include "engine/animation/AnimationHash.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "game/ai/EnemyBrain.h"

namespace Vendrel {
struct ShadowEnemyBoss;
}

namespace Vendrel::AI {

class BossManager : public EnemyBrain {
public:
    // Also the index into syncFollow and bossBodies, and the animator's "Type".
    enum class BossType : int { AxeKing = 0, SuicideAttack = 1, Shooter = 2 };

    // One boss kind's movement data; its name shows on the display when the boss wakes.
    struct Sync : EnemySync {
        float attackRange = 0.0f;  // straight-line metres at which it attacks; attacks reach 1.5 times this
        void Reflect(engine::Reflector& r);
    };

    static constexpr int kType = engine::AnimationHash("Type");
    static constexpr int kState = engine::AnimationHash("State");
    static constexpr int kIsDead = engine::AnimationHash("IsDead");
    static constexpr int kAttackType = engine::AnimationHash("AttackType");
    // Values of "State".
    static constexpr int kIdle = 0, kMove = 1, kAttack = 2;

    void Reflect(engine::Reflector& r) override;
    void Start() override;

    // Takes the placeholder's data (ShadowEnemy::Boss).
    void SetBossData(const ShadowEnemyBoss& temp);
    // Damage already scaled by the hit point's body part; ignored once dead.
    void OnHitDamage(Damage damage);
    // Animation events of the axe clips: 1 the ground smash, 2 the heavy blow.
    void OnAttack(int id);
    // Animation events of the gun clip: 1 shows or hides the pistol, 2 fires a bullet.
    void OnFireEvent(int id);
    // The bloated boss's blast: hurts the player in reach, counts as a kill and removes the boss.
    void OnExpolsion();
    // Straight-line distance from this frame's targetPosition to the boss below `range`.
    [[nodiscard]] bool IsAgentDistance(float range) const;
    // A random point of the navigation mesh near the boss; a step forward when none is near.
    [[nodiscard]] engine::Vec3 RandomNavmeshPosition(float radius) const;
    // A wander point within `range` that lies no nearer the player than the boss.
    void SetRandomPostion(float range);
    // One frame of the leap; true once it has landed.
    [[nodiscard]] bool IsJumped();
    engine::Routine IdleBehavior();
    engine::Routine FollowBehavior();

    BossType bossType = BossType::AxeKing;
    std::vector<Sync> syncFollow;  // one per BossType, in its order
    Sync currentSync;          // the axe king's attackRange changes when it enrages
    float maxHealth = 100.0f;  // health at start
    // target: the player while chasing, empty during a cool-down;
    // attackSounds: [0] ground smash, [1] heavy blow.
    // The drawn bodies with their hit colliders, one per BossType; the boss
    // shows the one of its type when it starts (a rig builds its body once,
    // so one template carries all three).
    std::vector<engine::Ref<engine::GameObject>> bossBodies;

private:
    EnemySync& Gait() override { return currentSync; }
    void DogKilled() override;
    void SelectType();
    void ShowBody();
    void Die(const Damage& damage);
    void Enrage();
    // After an axe or gun attack: keep away from the player for attackTime, on alternate sides.
    void StepAside();
    // Every collider of the player within `reach` of the boss takes `damage` as a blast.
    void DamagePlayerWithin(float reach, float damage);
    // Turns the body towards the target; true when it faced it closely enough before the turn.
    bool TurnToTarget(float deltaTime);
    [[nodiscard]] bool PathIncomplete() const;
    [[nodiscard]] bool CoolingDown() const;

    bool IsAttack = false;                      // in attack range of the player
    engine::Vec3 targetPosition{0.0f};          // where the agent is sent this frame
    engine::Vec3 startPosition{0.0f};           // where it stood when it became idle
    float attackTime = 5.0f;                    // cool-down after an attack, s
    float tempTime = 0.0f;                      // end of the cool-down, game seconds
    bool IsLeft = false;                        // side of the next step aside
    engine::Vec3 tempPositon{0.0f};             // step-aside or wander point
    engine::Ref<engine::GameObject> explodeParticle;
    float explodeDamage = 100.0f;
    engine::Ref<engine::GameObject> earthQuickParticle;
    float earthQuickDamage = 50.0f;
    engine::Ref<engine::GameObject> pistol;  // shown while the gunman fires
    engine::Ref<engine::GameObject> bullet;  // a BossBullet template
    // IsHit here: facing the player closely enough to attack.
    float forwardLenght = 1.0f;              // leap length, m
    float jumpSpeed = 3.0f;                  // leap speed factor
    float jumpDelay = 2.0f;                  // seconds before the leap
    bool IsJump = false;                     // enters with a leap
    bool tempGround = false;                 // the leap has found the ground
    engine::Vec3 tempJumpPosition{0.0f};
    std::vector<engine::Collider*> overlaps_;  // reused by the attack queries
};

}  // namespace Vendrel::AI

template <>
struct engine::EnumNames<Vendrel::AI::BossManager::BossType> {
    using E = Vendrel::AI::BossManager::BossType;
    static constexpr EnumName<E> names[] = {
        {"AxeKing", E::AxeKing}, {"SuicideAttack", E::SuicideAttack}, {"Shooter", E::Shooter}};
};
