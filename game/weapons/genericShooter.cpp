#include "game/weapons/genericShooter.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Api.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterRig.h"
#include "engine/routines/Waits.h"
#include "game/data/Generic.h"
#include "game/inventory/Details.h"
#include "game/inventory/InventoryDetail.h"
#include "game/missions/GameController.h"
#include "game/missions/SoundController.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"
#include "game/weapons/raycastfire.h"

namespace {

using Vendrel::Enum::InventoryUpgradeType;

constexpr float kFlashSeconds = 0.05f;
constexpr float kGrenadePause = 1.0f;
constexpr float kAimRecoil = 1.0f;
constexpr float kHipRecoil = 5.0f;
const engine::Vec3 kShellForce{30.0f, 80.0f, 0.0f};
const engine::Vec3 kShellTorque{500.0f, 20.0f, 800.0f};

Vendrel::GameController::PlayerSettings* Settings() {
    Vendrel::GameController* gc = Vendrel::GameController::Instance();
    return gc ? gc->playerSettings.get() : nullptr;
}

}  // namespace

void genericShooter::Reflect(engine::Reflector& r) {
    r.Field("normalposition", normalposition);
    r.Field("aimposition", aimposition);
    r.Field("retractPos", retractPos);
    r.Field("aimFOV", aimFOV);
    r.Field("normalFOV", normalFOV);
    r.Field("weaponnormalFOV", weaponnormalFOV);
    r.Field("weaponaimFOV", weaponaimFOV);
    r.Field("speed", speed);
    r.Field("myAudioSource", myAudioSource);
    r.Field("fireAudioSource", fireAudioSource);
    r.Field("emptySound", emptySound);
    r.Field("fireSound", fireSound);
    r.Field("readySound", readySound);
    r.Field("reloadSound", reloadSound);
    r.Field("projectilecount", projectilecount);
    r.Field("spreadNormal", spreadNormal);
    r.Field("spreadAim", spreadAim);
    r.Field("force", force);
    r.Field("damage", damage);
    r.Field("range", range);
    r.Field("fireAnim", fireAnim);
    r.Field("fireAnimSpeed", fireAnimSpeed);
    r.Field("reloadAnim", reloadAnim);
    r.Field("readyAnim", readyAnim);
    r.Field("hideAnim", hideAnim);
    r.Field("shell", shell);
    r.Field("shellPos", shellPos);
    r.Field("shellejectdelay", shellejectdelay);
    r.Field("ammo", ammo);
    r.Field("currentammo", currentammo);
    r.Field("clipSize", clipSize);
    r.Field("muzzle", muzzle);
    r.Field("muzzlesmoke", muzzlesmoke);
    r.Field("clipShell", clipShell);
    r.Field("weaponcamera", weaponcamera);
    r.Field("recoilCamera", recoilCamera);
    r.Field("runXrotation", runXrotation);
    r.Field("runYrotation", runYrotation);
    r.Field("runposition", runposition);
    r.Field("grenadethrower", grenadethrower);
    r.Field("meleeweapon", meleeweapon);
    r.Field("rayfirer", rayfirer);
    r.Field("player", player);
    r.Field("ivType", ivType);
    r.Method("doRetract", &genericShooter::doRetract);
    r.Method("doNormal", &genericShooter::doNormal);
    r.Method("pickAmmo", &genericShooter::pickAmmo);
}

void genericShooter::Awake() {
    if (rayfirer) weaponfirer = rayfirer->GetComponent<raycastfire>();
    if (player) playercontrol = player->GetComponent<playercontroller>();
    myanimation = GetComponent<engine::ClipPlayer>();
    if (recoilCamera) {
        cameracontroller = recoilCamera->gameObject()->GetComponent<camerarotate>();
        mainCamera_ = recoilCamera->gameObject()->GetComponent<engine::Camera>();
    }
    meleeButton_ = engine::Rt().Get<engine::InputSystem>().ButtonIdOf("Melee");
}

void genericShooter::Start() {
    clipSize = currentammo;  // the configured clip is the capacity until upgrades apply
    // The drawn weapon is built at run time, so the flash finds its barrel then.
    if (muzzle)
        if (const auto* rig = gameObject()->GetComponentInChildren<engine::CharacterRig>())
            if (engine::Transform* tip = rig->Muzzle()) {
                muzzle->transform()->SetParent(tip, false);
                muzzle->transform()->LocalPosition(engine::Vec3(0.0f));
            }
    if (Vendrel::SoundController* sound = Vendrel::SoundController::Instance()) {
        sound->AddAudioSource(myAudioSource.Get());
        sound->AddAudioSource(fireAudioSource.Get());
    }
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (myanimation) myanimation->Stop();
    started_ = true;
    onstart();
}

void genericShooter::SetData() {
    if (IsApply) return;
    IsApply = true;
    Generic* wallet = Generic::Instance();
    Vendrel::Inventory::InventoryDetail* inventoryData = wallet ? wallet->ivDetail.Get() : nullptr;
    Vendrel::Inventory::Details* detail = inventoryData ? inventoryData->getCurrentDetail(ivType) : nullptr;
    if (!detail) return;
    if (auto* upgrade = detail->getUpgrade(InventoryUpgradeType::Damage)) damage = upgrade->Value();
    if (auto* upgrade = detail->getUpgrade(InventoryUpgradeType::Range)) range = upgrade->Value();
    if (auto* upgrade = detail->getUpgrade(InventoryUpgradeType::ClipSize)) clipSize = int(upgrade->Value());
}

void genericShooter::onstart() {
    SetData();
    if (myAudioSource) myAudioSource->Stop();
    if (fireAudioSource) fireAudioSource->Stop();
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->GetComponent<raycastfire>();
    if (weaponfirer) {
        weaponfirer->inaccuracy = inaccuracy;
        weaponfirer->damage = damage;
        weaponfirer->range = range;
        weaponfirer->force = force;
        weaponfirer->projectilecount = projectilecount;
    }
    if (!inventory && player) {
        inventory = player->GetComponent<weaponselector>();
        if (inventory) inventory->InitCurrentWeaponAmmo(ammo);
    }
    ShowAim(false);
    if (myanimation) myanimation->Stop();
    if (isreloading) {
        isreloading = false;
        reload();
        return;
    }
    if (clipShell) clipShell->SetActive(true);
    PlayOn(myAudioSource.Get(), readySound.Get());
    if (myanimation) myanimation->Play(readyAnim);
    canaim = canfire = true;
    ShowAim(true);
}

void genericShooter::doRetract() {
    if (myanimation) myanimation->Play(hideAnim);
}

// Before its first Start the weapon is brought up by Start itself, which first
// takes the configured clip as the capacity.
void genericShooter::doNormal() {
    if (started_) onstart();
}

void genericShooter::pickAmmo(int value) { ammo = value; }

bool genericShooter::ClipPlaying() const { return myanimation && myanimation->IsPlaying(); }

void genericShooter::ShowAim(bool shown) {
    if (inventory) inventory->showAIM(shown);
}

void genericShooter::PlayOn(engine::AudioSource* source, engine::AudioClip* clip) {
    if (!source || !clip) return;
    source->Clip(clip);
    source->Loop(false);
    source->Play();
}

void genericShooter::Update() {
    const Vendrel::GameController::PlayerSettings* settings = Settings();
    if (!settings) return;
    const float dt = engine::GetTime().DeltaTime();

    if (settings->reload && currentammo != clipSize && ammo > 0) reload();
    const float step = speed * dt;
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    if (mainCamera_) mainCamera_->FieldOfView(engine::Lerp(mainCamera_->FieldOfView(), nextField, 2.0f * dt));
    if (weaponcamera)
        weaponcamera->FieldOfView(engine::Lerp(weaponcamera->FieldOfView(), weaponnextfield, 2.0f * dt));
    if (inventory) inventory->currentammo = currentammo;

    const float sinceLoad = engine::GetTime().TimeSinceLevelLoad();
    if (settings->throwGrenade && !ClipPlaying() && inventory && inventory->grenade > 0 && canfire &&
        sinceLoad > inventory->lastGrenade + kGrenadePause) {
        inventory->lastGrenade = sinceLoad;
        StartRoutine(UseArm(grenadethrower.Get(), "throwstuff"));
    }
    if (engine::Rt().Get<engine::InputSystem>().GetButton(meleeButton_) && !ClipPlaying() && canfire &&
        meleeweapon && !meleeweapon->ActiveSelf())
        StartRoutine(UseArm(meleeweapon.Get(), "melee"));

    engine::Transform& self = *transform();
    const bool running = playercontrol && playercontrol->running;
    if (!retract && running) {
        canfire = false;
        self.LocalPosition(engine::MoveTowards(self.LocalPosition(), runposition, step));
        wantedrotation = {runXrotation, runYrotation, 0.0f};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else if (!retract) {
        canfire = true;
        wantedrotation = engine::Vec3(0.0f);
        if (settings->aim && canaim) {
            inaccuracy = spreadAim;
            self.LocalPosition(engine::MoveTowards(self.LocalPosition(), aimposition, step));
            nextField = aimFOV;
            weaponnextfield = weaponaimFOV;
            recoil = kAimRecoil;
        } else {
            inaccuracy = spreadNormal;
            self.LocalPosition(engine::MoveTowards(self.LocalPosition(), normalposition, step));
            nextField = normalFOV;
            weaponnextfield = weaponnormalFOV;
            recoil = kHipRecoil;
        }
    } else {
        canaim = canfire = false;
        self.LocalPosition(engine::MoveTowards(self.LocalPosition(), retractPos, 2.0f * step));
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    }
    self.LocalRotation(engine::Slerp(self.LocalRotation(), engine::Euler(wantedrotation), 3.0f * step));

    if (currentammo < 1) {
        if (ammo < 1) {
            canfire = canreload = false;
            if (settings->fire1 && myAudioSource && !myAudioSource->IsPlaying())
                PlayOn(myAudioSource.Get(), emptySound.Get());
        } else {
            reload();
        }
    }

    if (!isreloading && canfire) {
        ShowAim(weaponnextfield != weaponaimFOV);
        if (settings->fire1) fire();
    } else {
        ShowAim(false);
    }
}

void genericShooter::fire() {
    if (ClipPlaying() || currentammo < 1) return;
    engine::Transform& self = *transform();
    engine::Vec3 kicked = self.LocalPosition();
    kicked.z += engine::Rand().Range(-0.05f, -0.01f);
    self.LocalPosition(kicked);
    if (cameracontroller) cameracontroller->dorecoil(recoil);
    StartRoutine(MuzzleFlash());
    if (weaponfirer)
        for (int i = 0; i < projectilecount; ++i) weaponfirer->firebullet();
    PlayOn(fireAudioSource.Get(), fireSound.Get());
    if (myanimation) {
        myanimation->ClipSpeed(fireAnim, fireAnimSpeed);
        myanimation->Play(fireAnim);
    }
    --currentammo;
    if (shell) StartRoutine(EjectShell());
    if (currentammo < 1) reload();
}

void genericShooter::reload() {
    if (ClipPlaying() || !canreload || isreloading) return;
    const float seconds = myanimation ? myanimation->ClipLength(reloadAnim) : 0.0f;
    StartRoutine(Refill(seconds));
    StartRoutine(Magazine(seconds * 0.5f));
    PlayOn(myAudioSource.Get(), reloadSound.Get());
    if (myanimation) myanimation->Play(reloadAnim);
}

engine::Routine genericShooter::Refill(float seconds) {
    if (playercontrol) playercontrol->canclimb = false;
    if (inventory) inventory->canswitch = false;
    canaim = false;
    isreloading = true;
    co_await engine::WaitForSeconds(seconds * 0.5f);
    // A whole clip goes in; what was left in the old one is not returned.
    const int loaded = std::min(clipSize, ammo);
    currentammo = loaded;
    ammo -= loaded;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    co_await engine::WaitForSeconds(seconds * 0.5f);
    canaim = true;
    isreloading = false;
    if (inventory) inventory->canswitch = true;
    if (playercontrol) playercontrol->canclimb = true;
}

engine::Routine genericShooter::Magazine(float seconds) {
    if (!clipShell) co_return;
    clipShell->SetActive(false);
    co_await engine::WaitForSeconds(seconds);
    if (clipShell) clipShell->SetActive(true);
}

engine::Routine genericShooter::MuzzleFlash() {
    if (muzzlesmoke) muzzlesmoke->Emit(1);
    if (!muzzle) co_return;
    muzzle->transform()->LocalRotation(engine::Euler(0.0f, 0.0f, engine::Rand().Range(0.0f, 360.0f)));
    muzzle->SetActive(true);
    co_await engine::WaitForSeconds(kFlashSeconds);
    if (muzzle) muzzle->SetActive(false);
}

engine::Routine genericShooter::EjectShell() {
    co_await engine::WaitForSeconds(shellejectdelay);
    if (!shell || !shellPos) co_return;
    engine::GameObject* copy = engine::Instantiate(*shell, shellPos->Position(), shellPos->Rotation());
    if (auto* body = copy->GetComponent<engine::Rigidbody>()) {
        body->AddRelativeForce(kShellForce);
        body->AddRelativeTorque(kShellTorque);
    }
}

engine::Routine genericShooter::UseArm(engine::GameObject* arm, std::string_view message) {
    if (!arm) co_return;
    retract = true;
    canfire = false;
    arm->SetActive(true);
    arm->SendMessage(message);
    const auto* clips = arm->GetComponent<engine::ClipPlayer>();
    const float seconds = clips && !clips->Clips().empty() ? clips->ClipLength(clips->Clips().front().name) : 0.0f;
    co_await engine::WaitForSeconds(seconds);
    retract = false;
    canaim = canfire = true;
    arm->SetActive(false);
}
