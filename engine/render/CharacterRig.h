#pragma once
// A character or weapon drawn from primitive shapes. When it wakes, the rig
// builds its body as child objects with MeshRenderers (on the rig object's
// layer); every LateUpdate it poses them from the current state of the
// Animator on its object (or the nearest parent with one):
//
//   state name contains   pose
//   "dead" "die" "death"  falls down, then lies still (NormalizedTime 0 ... 1)
//   "hit" "flinch"        flinch
//   "attack" "strike" "bite" "fire" "shoot" "throw"   attack (the kind's own move)
//   "reload"              first-person arms swap the magazine (others idle)
//   "climb" "rise"        rises out of the ground, arms first (0 ... 1)
//   "crawl"               crawl on the belly
//   "run"                 run
//   "walk"                walk
//   anything else         idle
//
// tested in that order, case-insensitively. Cyclic poses follow the state's
// normalised time, so one clip loop is one gait cycle. While a ClipPlayer on
// the object or a parent plays a clip (a weapon firing or reloading), the
// clip's name and time pose the rig instead. Without either the rig shows
// PreviewState() (idle when empty) on its own clock; idle breathes.
//
// A human rig built with Ragdoll() set also carries a ragdoll: held rigid
// bodies on its limbs that follow the pose. Once they are let go (no longer
// kinematic) the rig stops posing and physics moves the limbs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Animator;
class ClipPlayer;
class Rigidbody;

enum class RigKind {
    Zombie = 0,
    Crawler,     // a zombie that idles lying down
    Dog,         // hostile dogs and the companion
    BossAxe,     // the big melee boss with an axe
    BossBomber,  // the bloated boss that runs in and blows up
    BossGunner,  // the armoured boss with a gun arm
    PlayerArms,  // first-person arms holding Weapon()
    Weapon,      // the weapon model alone (pickups, store)
};

enum class WeaponModel { None = 0, Pistol, Rifle, Shotgun, Sniper, Smg, RocketLauncher, Melee, Grenade };

enum class RigPose { Idle = 0, Walk, Run, Crawl, Attack, Hit, Dead, Reload, Rise };

// The pose a state name asks for (rules above).
[[nodiscard]] RigPose RigPoseForState(std::string_view stateName);

class CharacterRig final : public Component {
public:
    // Both read when the rig wakes; later changes do not rebuild it.
    [[nodiscard]] RigKind Kind() const { return kind_; }
    void Kind(RigKind kind) { kind_ = kind; }
    [[nodiscard]] WeaponModel Weapon() const { return weapon_; }
    void Weapon(WeaponModel weapon) { weapon_ = weapon; }
    // The state shown while there is no animator (menus, previews, test scenes).
    [[nodiscard]] const std::string& PreviewState() const { return previewState_; }
    void PreviewState(std::string state);
    // Picks shirt or fur colours; -1 picks one from the object's identity.
    [[nodiscard]] int Variant() const { return variant_; }
    void Variant(int variant) { variant_ = variant; }
    // Read when the rig wakes: builds the ragdoll, its colliders on RagdollLayer()
    // (-1: the rig object's layer).
    [[nodiscard]] bool Ragdoll() const { return ragdoll_; }
    void Ragdoll(bool ragdoll) { ragdoll_ = ragdoll; }
    [[nodiscard]] int RagdollLayer() const { return ragdollLayer_; }
    void RagdollLayer(int layer) { ragdollLayer_ = layer; }
    // The body of a built ragdoll's pelvis; null without one.
    [[nodiscard]] Rigidbody* RagdollRoot() const;
    // A built joint's node; null when the body has no such joint.
    [[nodiscard]] Transform* JointNode(int joint) const;

    // The pose shown this frame.
    [[nodiscard]] RigPose Pose() const { return pose_; }
    // The tip of the weapon's barrel (or blade): where muzzle flashes go. Null without a weapon.
    [[nodiscard]] Transform* Muzzle() const;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The joints a body is posed by; which ones a kind has depends on its build.
    enum Joint {
        Root,
        Hips,
        Spine,
        Head,
        ShoulderL,
        ElbowL,
        ShoulderR,
        ElbowR,
        HipL,
        KneeL,
        HipR,
        KneeR,
        Tail,
        Tip,
        kJointCount
    };

private:
    void Build();
    [[nodiscard]] bool BoundToCopiedBody() const;

    RigKind kind_ = RigKind::Zombie;
    WeaponModel weapon_ = WeaponModel::None;
    std::string previewState_;
    int variant_ = -1;
    bool eyeGlow_ = true;
    bool ragdoll_ = false;
    int ragdollLayer_ = -1;
    // The built joints, persisted so that a copy of the object keeps using its copied body.
    std::vector<Ref<Transform>> joints_;

    Ref<Animator> animator_;
    Ref<ClipPlayer> clips_;
    Ref<Rigidbody> ragdollRoot_;
    std::string_view clipName_;  // the clip the pose was last taken from
    RigPose pose_ = RigPose::Idle;
    RigPose previewPose_ = RigPose::Idle;
    int stateHash_ = 0;
    bool stateKnown_ = false;
    double poseStart_ = 0.0;  // game seconds when the preview pose began
    bool posedOnce_ = false;
    Vec3 angles_[kJointCount];  // degrees, as last applied
    Vec3 rootOffset_{0.0f};
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::RigKind> {
    static constexpr EnumName<engine::RigKind> names[] = {{"Zombie", engine::RigKind::Zombie},
                                                          {"Crawler", engine::RigKind::Crawler},
                                                          {"Dog", engine::RigKind::Dog},
                                                          {"BossAxe", engine::RigKind::BossAxe},
                                                          {"BossBomber", engine::RigKind::BossBomber},
                                                          {"BossGunner", engine::RigKind::BossGunner},
                                                          {"PlayerArms", engine::RigKind::PlayerArms},
                                                          {"Weapon", engine::RigKind::Weapon}};
};

template <>
struct engine::EnumNames<engine::WeaponModel> {
    static constexpr EnumName<engine::WeaponModel> names[] = {{"None", engine::WeaponModel::None},
                                                              {"Pistol", engine::WeaponModel::Pistol},
                                                              {"Rifle", engine::WeaponModel::Rifle},
                                                              {"Shotgun", engine::WeaponModel::Shotgun},
                                                              {"Sniper", engine::WeaponModel::Sniper},
                                                              {"Smg", engine::WeaponModel::Smg},
                                                              {"RocketLauncher", engine::WeaponModel::RocketLauncher},
                                                              {"Melee", engine::WeaponModel::Melee},
                                                              {"Grenade", engine::WeaponModel::Grenade}};
};
