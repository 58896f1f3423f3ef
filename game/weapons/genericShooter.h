#pragma once
// A firearm held in front of the player camera: aims, fires rays through the
// camera's firing component, reloads whole clips from its reserve, lowers
// itself while the player runs, and throws grenades or swings the melee arm on
// request. Its clip player's clip lengths set the rate of fire and the reload
// time. The weapon selector switches its object on and off and sends it
// "doRetract", "doNormal" and "pickAmmo".
#include <string>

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

    void onstart();  // bring up
    void doRetract();
    void doNormal();
    void pickAmmo(int value);
    virtual void fire();
    virtual void reload();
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
    [[nodiscard]] bool ClipPlaying() const;
    void PlayOn(engine::AudioSource* source, engine::AudioClip* clip);
    engine::Ref<raycastfire> weaponfirer;
    engine::Ref<engine::ClipPlayer> myanimation;

private:
    engine::Routine Refill(float seconds);
    engine::Routine Magazine(float seconds);
    engine::Routine MuzzleFlash();
    engine::Routine EjectShell();
    // Puts the weapon down while `arm` plays its clip (grenade throw, melee swing).
    engine::Routine UseArm(engine::GameObject* arm, std::string_view message);
    void ShowAim(bool shown);

    float inaccuracy = 0.02f;
    float recoil = 5.0f;
    float nextField = 65.0f;
    float weaponnextfield = 32.0f;
    engine::Vec3 wantedrotation{0.0f};
    bool canaim = false;
    bool canfire = false;
    bool canreload = true;
    bool retract = false;
    bool isreloading = false;
    bool IsApply = false;
    bool started_ = false;
    engine::ButtonId meleeButton_;
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<camerarotate> cameracontroller;
    engine::Ref<engine::Camera> mainCamera_;
};
