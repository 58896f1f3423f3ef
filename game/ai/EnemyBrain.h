#pragma once
// What the three enemy brains share (BasicAI for the hostile dogs,
// ZombiesManger, BossManager): health and alertness, the target, the hit and
// attack voices, the floating damage numbers, the flinch ids of the animation
// events, the companion dog's hold and kill, the one kill report, and for
// zombies and bosses the ragdoll body. Each brain keeps its own states and
// routines and says through two hooks what its movement record is and what
// the companion dog's kill does to its body.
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
#include "game/ai/Damage.h"

namespace Vendrel::AI {

// A movement style: its label, the animation value that also picks the
// voices, and its speed in metres per second.
struct EnemySync {
    std::string name;
    float animationIndex = 0.0f;
    float agentSpeed = 0.0f;
    void Reflect(engine::Reflector& r);
};

class EnemyBrain : public engine::Component {
public:
    // Animation event: 1 starts a flinch (IsHit), anything else ends it; 10 also ends a knock-back.
    void OnHit(int id);
    // One hit or attack clip, unless the source is already sounding.
    void OnHitSound();
    void OnAttackSound();
    // Messages of the companion dog: hold it still, then kill it (reported once).
    void DogAttackFreez();
    void DogAttack();
    // Zombies and bosses: every rigid body below kinematic (true) or simulated.
    void SetRigidBody(bool value);

    bool isAlive = true;
    bool IsAlert = false;  // hunts when set
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> tempTarget;  // the player, taken at start
    float health = 100.0f;
    engine::Ref<engine::GameObject> damageTextTemplate;  // a WorldText; none shows no numbers
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> hitSounds;
    std::vector<engine::Ref<engine::AudioClip>> attackSounds;

protected:
    // The movement record in use.
    [[nodiscard]] virtual EnemySync& Gait() = 0;
    // The companion dog's kill, before it is reported: the body's own end.
    virtual void DogKilled() = 0;
    // More of the companion dog's hold, beyond stopping the gait and the animation.
    virtual void Held() {}

    // The fields and messages every brain reads from its data.
    void ReflectShared(engine::Reflector& r);
    // Alive again, with the agent (disabled) and the animator of this object.
    void TakeParts();
    // The player from the game controller; the target too when already alert.
    void TakePlayer();
    // Floating damage numbers at `hitPoint`, then a hit sound.
    void ShowHittEffect(const engine::Vec3& hitPoint, float damage);
    // "head shot" on the display for a head kill, and the mission handler's count.
    static void ReportKill(bool isHead);
    // A companion-dog kill as zombies and bosses fall: animated, the body removed after `destroyDelay`.
    void FallToDog(float destroyDelay);
    // A ragdoll death: animation and agent off, hit boxes that are not limbs
    // off, the body let go, the struck part (if it has a body) pushed along the
    // killer's forward by `push` newtons.
    void FallAsRagdoll(const Damage& damage, float push);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::NavMeshAgent> agent;
    float effectTime = 1.0f;   // seconds a damage number lives
    float effectCount = 3.0f;  // damage numbers per hit
    bool IsHit = false;        // each brain's own "busy" flag (flinching, standing up, facing)
    bool hitBack = false;      // knocked back; only cleared in this code
    bool IsRagdoll = false;    // zombies and bosses: dies as a ragdoll
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;  // ragdoll parts, found on first use
};

}  // namespace Vendrel::AI
