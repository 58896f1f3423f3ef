#pragma once
// The hostile dogs' brain. Placed idle; once alert (and given a target) it
// waits its start delay, then chases the target on the navigation mesh and
// bites when in range. Hits flinch it, running out of health kills it: the
// kill goes to the mission handler exactly once and the body is removed 6 s
// later. The companion dog can hold it and kill it by message.
//
// The animator graph drives the timing: its bite state raises OnDamage once
// per loop, its "Hit" state raises OnHit(1) at its start and OnHit(0) at its
// end. Parameters: "Type" (float), "State" (int: 0 idle, 1 chase, 2 bite,
// 10 dead), "IsDead" and "Hit" (triggers).
#include <vector>

#include "engine/animation/AnimationHash.h"
#include "engine/routines/Routine.h"
#include "game/ai/EnemyBrain.h"

namespace Vendrel {
struct ShadowEnemyDog;
}

namespace Vendrel::AI {

class BasicAI : public EnemyBrain {
public:
    // Movement style; the index into syncFollow.
    enum class AIType : int { Smiple = 0, Hide = 1, Injured = 2, Run = 3, RunFast = 4, Jump = 5 };

    // One movement style.
    // animationIndex is the animator's "Type"; agentSpeed the chase speed.
    struct Sync : EnemySync {
        float attackRange = 0.0f;  // straight-line metres at which it stops and bites
        void Reflect(engine::Reflector& r);
    };

    static constexpr int kType = engine::AnimationHash("Type");
    static constexpr int kState = engine::AnimationHash("State");
    static constexpr int kIsDead = engine::AnimationHash("IsDead");
    static constexpr int kHit = engine::AnimationHash("Hit");  // also the flinch state's name
    // Values of "State".
    static constexpr int kIdle = 0, kChase = 1, kBite = 2, kDead = 10;

    void Reflect(engine::Reflector& r) override;
    void Start() override;

    // Takes the placeholder's data (ShadowEnemy::Dog).
    void SetBossData(const ShadowEnemyDog& dog);
    // Fresh start in the idle routine.
    void SelectType();
    // Damage intake from the hit points; ignored once dead.
    void OnHitDamage(const AI::Damage& damage);
    void Death();
    // Animation events: the bite lands; a log line. (The flinch's OnHit is shared.)
    void OnDamage();
    void OnAttack(int id);
    // Straight-line distance to the target (kept in tempDistance) within `range`.
    [[nodiscard]] bool IsAgentDistance(float range);
    engine::Routine IdleBehavior();
    engine::Routine FollowBehavior();

    AIType Type = AIType::Smiple;
    std::vector<Sync> syncFollow;  // one per AIType, in its order
    Sync currentSync;
    // One bite, on the player's 0 ... 1000 scale.
    float Damage = 20.0f;

private:
    EnemySync& Gait() override { return currentSync; }
    void DogKilled() override { Death(); }
    void Held() override { IsHit = true; }  // IsHit here: flinching or held, no movement

    float maxHealth = 100.0f;
    float startDelay = 0.0f;  // seconds between becoming alert and the chase
    bool isAttack = false;    // in bite range
    float tempDistance = 0.0f;
};

}  // namespace Vendrel::AI

template <>
struct engine::EnumNames<Vendrel::AI::BasicAI::AIType> {
    using E = Vendrel::AI::BasicAI::AIType;
    static constexpr EnumName<E> names[] = {{"Smiple", E::Smiple}, {"Hide", E::Hide},       {"Injured", E::Injured},
                                            {"Run", E::Run},       {"RunFast", E::RunFast}, {"Jump", E::Jump}};
};
