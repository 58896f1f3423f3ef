#pragma once
// A firearm held in front of the player camera: aims, fires rays through the
// camera's firing component, tops its clip up from its reserve, lowers
// itself while the player runs, and throws grenades or swings the melee arm on
// request. Its clip player's clip lengths set the rate of fire and the reload
// time. The weapon selector switches its object on and off and sends it
// "doRetract", "doNormal" and "pickAmmo". The other weapons of the family
// derive from it and differ only through the protected hooks.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "game/data/Enums.h"

namespace engine {
class Camera;
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

class camerarotate;
class playercontroller;
class raycastfire;
class weaponselector;

class genericShooter : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void onstart();  // bring up
    void doRetract();
    void doNormal();
    void pickAmmo(int value);
    // One shot, unless a clip (or a pump or bolt still due) plays or the clip is empty.
    virtual void fire();
    // Starts a reload unless a clip plays, the weapon is dry or one already runs.
    void reload();
    // Reads the weapon's upgrades from the inventory, once per run.
    void SetData();

    [[nodiscard]] bool IsReloading() const { return isreloading; }
    [[nodiscard]] bool CanFire() const { return canfire; }
    [[nodiscard]] float Inaccuracy() const { return inaccuracy; }
    [[nodiscard]] float Recoil() const { return recoil; }

    engine::Vec3 normalposition{0.0f};
    engine::Vec3 aimposition{0.0f};
    engine::Vec3 retractPos{0.0f, -0.4f, 0.0f};
    float aimFOV = 45.0f;
    float normalFOV = 65.0f;
    float weaponnormalFOV = 32.0f;
    float weaponaimFOV = 20.0f;
    float speed = 1.0f;  // pose speed: units per second
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::AudioSource> fireAudioSource;
    engine::Ref<engine::AudioClip> emptySound;
    engine::Ref<engine::AudioClip> fireSound;
    engine::Ref<engine::AudioClip> readySound;
    engine::Ref<engine::AudioClip> reloadSound;
    int projectilecount = 1;
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    float force = 500.0f;
    float damage = 50.0f;
    float range = 100.0f;
    // Clip names on this object's clip player.
    std::string fireAnim = "fire";
    float fireAnimSpeed = 1.1f;
    std::string reloadAnim = "reload";
    std::string readyAnim = "ready";
    std::string hideAnim = "hide";
    engine::Ref<engine::GameObject> shell;  // ejected case template
    engine::Ref<engine::Transform> shellPos;
    float shellejectdelay = 0.0f;
    int ammo = 200;         // reserve
    int currentammo = 20;   // in the clip
    int clipSize = 20;
    engine::Ref<engine::GameObject> muzzle;  // flash, shown for a moment per shot
    engine::Ref<engine::ParticleSystem> muzzlesmoke;
    engine::Ref<engine::GameObject> clipShell;  // the visible magazine
    engine::Ref<engine::Camera> weaponcamera;
    engine::Ref<engine::Transform> recoilCamera;  // the main camera, with the pitch component
    float runXrotation = 20.0f;
    float runYrotation = 0.0f;
    engine::Vec3 runposition{0.0f};
    engine::Ref<engine::GameObject> grenadethrower;
    engine::Ref<engine::GameObject> meleeweapon;
    engine::Ref<engine::GameObject> rayfirer;
    engine::Ref<engine::GameObject> player;
    Vendrel::Enum::InventoryType ivType = Vendrel::Enum::InventoryType::None;

protected:
    // The upgrades SetData reads; members that ignore some clear their bits.
    enum Upgrades : unsigned { kDamageUpgrade = 1, kRangeUpgrade = 2, kClipUpgrade = 4 };
    // Where a shot leaves and what it plays. Weapons with two guns alternate.
    struct Barrel {
        engine::GameObject* muzzle = nullptr;
        engine::Transform* shellPos = nullptr;
        engine::AudioSource* source = nullptr;
        std::string_view clip;
    };
    // A reload that moves one round at a time from the reserve.
    struct RoundByRound {
        std::string_view opening;  // clip before the first round
        engine::Ref<engine::AudioClip> openingSound;
        engine::Ref<engine::AudioClip> roundSound;
        std::string_view closing;  // clip after the last round
        engine::Ref<engine::AudioClip> closingSound;
        float closingShellDelay = -1.0f;  // a case flies out this long into the closing clip; < 0: none
    };

    // --- hooks for the family's members ---
    virtual Barrel NextBarrel();
    // The shot proper: rays for every pellet; the launchers spawn a projectile instead.
    virtual void Discharge();
    // After the round has left the clip: the case flies out.
    virtual void AfterShot(const Barrel& barrel);
    // Whether the aim button aims this frame. Members that give the button
    // another job (guard, grip switch) act on it here and answer false.
    virtual bool Aiming(bool aimButton, bool running);
    // After the pose step has set canfire for this frame.
    virtual void AfterPose(bool /*aimButton*/, bool /*running*/) {}
    // Whether a grenade throw or a melee swing may start.
    [[nodiscard]] virtual bool MayUseArm() const { return canfire; }
    [[nodiscard]] virtual bool CrosshairShown() const;
    // The reload proper, once reload() has allowed it: a whole magazine.
    virtual void StartReload();
    // Last in every frame: models that show the rounds left.
    virtual void ShowRounds() {}
    // Round-by-round reloads: the clip that loads the next round, and the
    // round held in the hand meanwhile.
    [[nodiscard]] virtual std::string_view RoundClip() const { return {}; }
    virtual void HoldRound(bool /*held*/) {}

    // --- shared steps ---
    [[nodiscard]] bool ClipPlaying() const;
    // A clip's seconds at its own and the player's speed; 0 for none.
    [[nodiscard]] float ClipSeconds(std::string_view clip) const;
    void PlayOn(engine::AudioSource* source, engine::AudioClip* clip);
    // Plays a clip of this object and a sound on myAudioSource; the clip's seconds.
    float PlayClip(std::string_view clip, engine::AudioClip* sound = nullptr);
    // Swaps the magazine: the rounds go in after `refillAt` of the clip's length.
    void SwapMagazine(std::string_view clip, engine::AudioClip* sound, float refillAt);
    engine::Routine LoadRoundByRound(RoundByRound clips);
    // A pump or bolt once the fire clip ends; the weapon counts as busy until it plays.
    void CycleAfterShot(std::string_view clip, engine::AudioClip* sound, engine::Transform* shellAt);
    void EjectShell(engine::Transform* at, float delay);
    // A live copy of `projectile` at `at` (position and rotation); nothing without either.
    void Launch(const engine::Ref<engine::GameObject>& projectile, const engine::Ref<engine::Transform>& at);
    engine::Routine Magazine(engine::Ref<engine::GameObject> magazine, float seconds);

    unsigned upgrades_ = kDamageUpgrade | kRangeUpgrade | kClipUpgrade;
    float kickFrom_ = -0.05f, kickTo_ = -0.01f;   // shot kick along local z
    float pitchFrom_ = 1.0f, pitchRange_ = 0.0f;  // shot sound pitch
    bool canaim = false;
    bool canfire = false;
    bool retract = false;
    engine::Vec3 wantedrotation{0.0f};
    engine::Ref<raycastfire> weaponfirer;
    engine::Ref<engine::ClipPlayer> myanimation;

private:
    engine::Routine Refill(float seconds, float refillAt);
    engine::Routine Cycle(std::string_view clip, engine::Ref<engine::AudioClip> sound,
                          engine::Ref<engine::Transform> shellAt);
    engine::Routine MuzzleFlash(engine::Ref<engine::GameObject> flash);
    engine::Routine EjectShellAfter(engine::Ref<engine::Transform> at, float delay);
    // Puts the weapon down while `arm` plays its clip (grenade throw, melee swing).
    engine::Routine UseArm(engine::GameObject* arm, std::string_view message);
    void BeginReload();
    void EndReload();
    void ShowAim(bool shown);

    float inaccuracy = 0.02f;
    float recoil = 5.0f;
    float nextField = 65.0f;
    float weaponnextfield = 32.0f;
    bool canreload = true;
    bool isreloading = false;
    bool IsApply = false;
    bool started_ = false;
    bool cycling_ = false;  // a pump or bolt is due after the fire clip
    engine::ButtonId meleeButton_;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<camerarotate> cameracontroller;
    engine::Ref<engine::Camera> mainCamera_;
};
