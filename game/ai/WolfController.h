#pragma once
// The player's companion dog. It stands beside the player until the attack
// button on the display sends it at the nearest living zombie or hostile dog
// within attackRange: it runs there, pins the victim ("DogAttackFreez"), kills
// it ("DogAttack"), rests, and walks back to where the player then is. Each
// attack costs 50 health, shown as the fill of the button's image; at 0 the
// dog dies and the button is hidden. Bosses are never chosen.
//
// Animator parameters: "State" (int: 0 idle, 1 moving, 2 attacking) and the
// trigger "IsDead". The bite state raises OnEffect.
#include <vector>

#include "engine/animation/AnimationHash.h"
#include "engine/animation/Animator.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class WolfController : public engine::Component {
public:
    static constexpr int kState = engine::AnimationHash("State");
    static constexpr int kIsDead = engine::AnimationHash("IsDead");
    // Values of "State".
    static constexpr int kIdle = 0, kMoving = 1, kAttacking = 2;

    void Reflect(engine::Reflector& r) override;
    void Start() override;

    // The attack button: a new attack on the nearest victim, if there is one
    // (a running attack is dropped).
    void Attack();
    // Follows `Target` (the place it has now) and waits there.
    void MoveOnTarget(engine::Transform* Target);
    // Picks the nearest living victim within attackRange; false when there is none.
    [[nodiscard]] bool IsTarget();
    // Heads for the victim; true once the path left is under the stopping distance plus `value` metres.
    [[nodiscard]] bool IsAttackRange(float value);
    // Turns a step towards the victim; true once facing it, or without a victim.
    [[nodiscard]] bool LookTarget();

    // Animation event: the bite effect at effectTransform, removed after 3 s.
    void OnEffect();
    void OnRun();
    void OnWalk();
    void OnIdle();
    // Falls dead, hides the button, and is removed 10 s later.
    void OnDeath();

    // Configuration, set by the scene (public like the other brains' settings).
    engine::Ref<engine::Transform> tempTarget;  // whom it follows; the player when empty at start
    float Health = 100.0f;
    float attackRange = 10.0f;  // metres around the dog searched for a victim
    engine::Ref<engine::Button> attack;  // its image on the same object shows Health as a fill
    int attackLayer = 1 << 0;  // the layers of the enemies' hit colliders
    engine::Ref<engine::GameObject> effectTemplate;
    engine::Ref<engine::Transform> effectTransform;

private:
    engine::Routine ReachOnTarget();
    engine::Routine AttackAction();
    [[nodiscard]] bool ReachedPathEnd(float margin) const;
    void SendToVictim(const char* message) const;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    float maxHealth = 100.0f;                   // taken from Health at start
    engine::Ref<engine::Transform> tempAttack;  // the chosen victim's brain

    engine::Ref<engine::Image> fill_;          // the attack button's image
    std::vector<engine::Collider*> overlaps_;  // scratch of the victim search
    std::vector<engine::Transform*> enemies_;  // scratch: each living enemy found, once
};
