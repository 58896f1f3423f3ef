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
#include <string>
#include <vector>

#include "engine/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/routines/Routine.h"
#include "game/ai/Damage.h"

namespace Vendrel {
struct ShadowEnemyDog;
}

namespace Vendrel::AI {

class BasicAI : public engine::Component {
public:
    // Movement style; the index into syncFollow.
    enum class AIType : int { Smiple = 0, Hide = 1, Injured = 2, Run = 3, RunFast = 4, Jump = 5 };

    // One movement style.
    struct Sync {
        std::string name;             // a label only
        float animationIndex = 0.0f;  // the animator's "Type"; also picks the attack and hit sounds
        float agentSpeed = 0.0f;      // chase speed, m/s
        float attackRange = 0.0f;     // straight-line metres at which it stops and bites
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
    // Floating damage numbers at `hitPoint`, then a hit sound.
    void ShowHittEffect(const engine::Vec3& hitPoint, float damage);
    // Animation events: the bite lands; the flinch starts (1) and ends (0); a log line.
    void OnDamage();
    void OnHit(int id);
    void OnAttack(int id);
    // One hit or attack clip, unless the source is already sounding.
    void OnHitSound();
    void OnAttackSound();
    // Messages of the companion dog: hold it still, then kill it.
    void DogAttackFreez();
    void DogAttack();
    // Straight-line distance to the target (kept in tempDistance) within `range`.
    [[nodiscard]] bool IsAgentDistance(float range);
    engine::Routine IdleBehavior();
    engine::Routine FollowBehavior();

    AIType Type = AIType::Smiple;
    std::vector<Sync> syncFollow;  // one per AIType, in its order
    Sync currentSync;
    bool isAlive = true;
    bool IsAlert = false;  // hunts when set; cleared at death
    engine::Ref<engine::Transform> target;
    float health = 100.0f;
    engine::Ref<engine::GameObject> damageTextTemplate;  // a WorldText
    // One bite, on the player's 0 ... 1000 scale.
    float Damage = 20.0f;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> hitSounds;
    std::vector<engine::Ref<engine::AudioClip>> attackSounds;

private:

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> tempTarget;  // the player, taken at start
    float maxHealth = 100.0f;
    float startDelay = 0.0f;  // seconds between becoming alert and the chase
    bool isAttack = false;    // in bite range
    float tempDistance = 0.0f;
    float effectTime = 1.0f;   // seconds a damage number lives
    float effectCount = 3.0f;  // damage numbers per hit
    bool IsHit = false;        // flinching or held: no movement
};

}  // namespace Vendrel::AI

template <>
struct engine::EnumNames<Vendrel::AI::BasicAI::AIType> {
    using E = Vendrel::AI::BasicAI::AIType;
    static constexpr EnumName<E> names[] = {{"Smiple", E::Smiple}, {"Hide", E::Hide},       {"Injured", E::Injured},
                                            {"Run", E::Run},       {"RunFast", E::RunFast}, {"Jump", E::Jump}};
};
