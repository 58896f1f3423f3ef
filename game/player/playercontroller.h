#pragma once
// The first-person player: walking, running, crouching, jumping, falling and
// ladder climbing from the virtual joystick in the camera's heading; the hit
// points (1000 inside, shown as 0 ... 100) and an absorbing armour shield;
// damage with flash, direction marker and camera shake; the one revive offer;
// auto-fire and the scripted walk to a new wave position.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class playerrotate;
class raycastfire;
class weaponselector;
class camerarotate;
namespace Vendrel {
class UIController;
}

class playercontroller : public engine::Component {
public:
    // How incoming damage is applied: as it is, not at all, or doubled.
    enum class DamageType : int { Normal = 0, MagicMode = 1, Danger = 2 };

    // One on-screen direction marker, chosen when a damage source lies
    // strictly between the two angles (degrees, 0 ahead, positive right).
    struct EnemyIndicator {
        std::string name;
        float maxAngle = 0.0f;
        float minAngle = 0.0f;
        engine::Ref<engine::GameObject> screenImage;
        void Reflect(engine::Reflector& r);
    };

    // Stores itself as the game controller's player, makes the heading node
    // and takes the references on the player object.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    // Damage on the 0 ... 1000 scale; death is decided by the next update.
    void Damage(float damage, bool explosion);
    void Damage(float damage);
    void Damage(float damage, const engine::Vec3& hitPos);
    // Health on the display scale (tenths of the hit points).
    [[nodiscard]] float getHealth() const;
    // Adds `_health` tenths, without an upper clamp, unless already at full.
    void SetHealth(float _health);
    void SetPlayerShield(float shieldHealth);
    // Damage beyond the remaining shield is lost.
    void ShieldDamage(float damage);

    // Walks the player to `target` on the navigation mesh and turns it to the
    // target's rotation; a new walk replaces a running one.
    void MoveAgent(engine::Transform* target);
    void CheckAutoFire();
    // Flips crouching only with nothing of `mask` within 2.2 units above.
    void crouchcheck();
    void ShowIndicator(const engine::Vec3& targetPos);
    void DeactiveIndicator();
    void ShowHitEffect();
    engine::Routine ShakeCamera();
    engine::Routine ReachTarget();
    [[nodiscard]] bool IsReached();
    [[nodiscard]] bool IsRotationAngle();
    // The last damage source's direction in the player's frame, degrees.
    [[nodiscard]] float TargetAngle() const;

    DamageType damageType = DamageType::Normal;
    bool respondstoInput = true;
    engine::Ref<engine::Transform> mycamera;
    bool IsAlive = true;
    float jumpHeight = 2.0f;    // upward speed, units per second
    float jumpinterval = 1.5f;  // seconds
    float hitpoints = 1000.0f;  // 0 ... 1000, may go below 0
    engine::Ref<engine::Text> healthtext;
    engine::Ref<engine::Image> healthFillerImage;
    engine::Ref<engine::Text> shieldtext;  // its parent is the shield group
    engine::Ref<engine::Image> shieldFillerImage;
    std::vector<engine::Ref<engine::AudioClip>> hurtsounds;  // at least two
    engine::Ref<engine::Transform> recoilCamera;
    float gravity = 20.0f;  // units per second squared while airborne
    float normalspeed = 4.0f;
    float runspeed = 8.0f;
    float crouchspeed = 1.0f;
    float crouchHeight = 1.0f;
    float normalHeight = 2.0f;
    float camerahighposition = 1.75f;
    float cameralowposition = 0.9f;
    float dampTime = 2.0f;
    engine::Vec3 localvelocity{0.0f};  // z = forward
    bool climbladder = false;          // the ladder volumes set these four
    engine::Vec3 ladderposition{0.0f};
    engine::Vec3 ladderforward{0.0f};
    engine::Vec3 climbdirection{0.0f};
    float climbspeed = 2.0f;
    bool canclimb = true;
    bool running = false;
    bool canrun = true;
    bool canrun2 = true;
    engine::Ref<engine::AudioSource> myAudioSource;   // footstep loop and jump
    engine::Ref<engine::AudioSource> myAudioSource2;  // hurt, land and take-off
    engine::Ref<engine::AudioClip> walkloop;
    engine::Ref<engine::AudioClip> runloop;
    engine::Ref<engine::AudioClip> crouchloop;
    engine::Ref<engine::AudioClip> climbloop;
    engine::Ref<engine::AudioClip> jumpclip;
    engine::Ref<engine::AudioClip> landclip;
    float falldamage = 0.0f;
    float falltreshold = 2.0f;  // airborne seconds above which landing hurts
    engine::Ref<engine::Transform> weaponroot;
    engine::Ref<engine::Transform> head;
    int mask = 0;             // layers that block standing up
    bool isVideoPOP = false;  // the revive offer is used up for this run
    engine::Ref<engine::Image> painflashtexture;  // the pain vignette; its alpha is the flash
    engine::Ref<engine::Image> HitEffect;  // optional
    engine::Color flashColour{1.0f, 0.0f, 0.0f, 0.1f};
    float flashSpeed = 5.0f;
    engine::Ref<engine::Transform> targetTransform;  // where the scripted walk goes
    bool IsAutoFire = false;
    int autoFireMask = engine::kAllLayers;
    std::vector<EnemyIndicator> enemyIndicators;

private:
    void Climb();
    void WalkOrFall(bool grounded);
    void FootstepLoop();
    void SetAnimatorBool(int id, bool value);
    void UpdateHealthText();
    void UpdateShieldWidgets();
    void ShowShieldGroup(bool shown);
    void PlayHurtSound();
    // The look components are on exactly when the scripted walk is not.
    void EnableLook(bool enabled);
    void FaceLadder(bool climbing);
    void ResetLook();

    engine::Transform* reference_ = nullptr;  // heading node, child of the player
    float nextjump = 1.2f;
    float maxhitpoints = 1000.0f;
    float speed = 4.0f;
    bool crouching = false;
    float cameranextposition = 1.75f;
    engine::Vec3 forward{0.0f, 0.0f, 1.0f};
    engine::Vec3 right{1.0f, 0.0f, 0.0f};
    engine::Vec3 moveDirection{0.0f};
    engine::Vec3 addVector{0.0f};
    engine::Vec3 targetDirection{0.0f};
    engine::Vec3 targetVelocity{0.0f};
    float airTime = 0.0f;
    bool prevGrounded = false;
    float nextcheck = 0.0f;
    float xValue = 0.0f;
    float yValue = 0.0f;
    bool IsHit = false;
    float currentShieldHealth = 0.0f;
    float maxShieldHealth = 0.0f;
    bool isShieldHealth = false;
    float tempRotationSpeed = 0.0f;
    float tempTime = -1.0f;
    engine::Vec3 indicatorPos{0.0f};
    engine::Ref<engine::GameObject> tempIndicator;

    engine::Ref<engine::Animator> weaponAnimator_;
    engine::Ref<engine::Animator> headAnimator_;
    engine::Ref<engine::CharacterMover> mover_;
    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<playerrotate> playerRotate_;
    engine::Ref<weaponselector> weaponSelector_;
    engine::Ref<camerarotate> cameraRotate_;
    engine::Ref<raycastfire> weaponfirer_;  // its range is the auto-fire ray's length
    engine::Ref<Vendrel::UIController> ui_;
    engine::AxisId horizontal_;
    engine::AxisId vertical_;
    engine::RoutineHandle walk_;
    // Overlapping shakes share one rest position, taken when the first begins.
    int shakes_ = 0;
    engine::Vec3 shakeRest_{0.0f};
};

template <>
struct engine::EnumNames<playercontroller::DamageType> {
    using E = playercontroller::DamageType;
    static constexpr EnumName<E> names[] = {{"Normal", E::Normal}, {"MagicMode", E::MagicMode}, {"Danger", E::Danger}};
};
