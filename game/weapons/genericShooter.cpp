/*
 * Drives a held weapon: its pose, aim, firing, reloading, and the grenade and melee arms. Update
 * reads the player's settings, moves the weapon towards the pose they call for, then checks
 * ammunition and fires or reloads. Waits such as refills, flashes and case ejection run as
 * routines, which talk to Update through shared flags: isreloading, cycling_, retract, canfire,
 * canaim and canreload. Subclasses change single steps such as NextBarrel, Discharge, AfterShot
 * and StartReload. Start takes the clip's capacity first and then calls onstart, which runs again
 * each time doNormal brings a started weapon back up.
 */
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
constexpr float kRoundInAt = 0.4f;  // share of a round-loading clip before the round is in
constexpr float kGrenadePause = 1.0f;
// Strength handed to the camera's recoil: a hip shot kicks five times as hard as an aimed one.
constexpr float kAimRecoil = 1.0f;
constexpr float kHipRecoil = 5.0f;
const engine::Vec3 kShellForce{30.0f, 80.0f, 0.0f};
const engine::Vec3 kShellTorque{500.0f, 20.0f, 800.0f};

// Null without a controller, in which case Update does nothing that frame.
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
    // A clipSize set through Reflect is overwritten here, so capacity is configured through
    // currentammo.
    clipSize = currentammo;  // the configured clip is the capacity until upgrades apply
    // The drawn weapon is built at run time, so the flash finds its barrel then.
    if (muzzle)
        if (const auto* rig = gameObject()->GetComponentInChildren<engine::CharacterRig>())
            if (engine::Transform* tip = rig->Muzzle()) {
                muzzle->transform()->SetParent(tip, false);
                // With a zero local offset the flash sits exactly on the barrel tip and follows
                // it.
                muzzle->transform()->LocalPosition(engine::Vec3(0.0f));
            }
    if (Vendrel::SoundController* sound = Vendrel::SoundController::Instance()) {
        sound->AddAudioSource(myAudioSource.Get());
        sound->AddAudioSource(fireAudioSource.Get());
    }
    // Gives both cameras a target before the first Update eases towards it.
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (myanimation) myanimation->Stop();
    started_ = true;
    onstart();
}

// Applies the bought upgrades once. IsApply is set before the lookups, so a missing wallet or
// detail is not tried again later. An upgrade's value replaces the configured one rather than
// adding to it, and upgrades_ limits which kinds this weapon takes.
void genericShooter::SetData() {
    if (IsApply) return;
    IsApply = true;
    Generic* wallet = Generic::Instance();
    Vendrel::Inventory::InventoryDetail* inventoryData = wallet ? wallet->ivDetail.Get() : nullptr;
    Vendrel::Inventory::Details* detail = inventoryData ? inventoryData->getCurrentDetail(ivType) : nullptr;
    if (!detail) return;
    if (upgrades_ & kDamageUpgrade)
        if (auto* upgrade = detail->getUpgrade(InventoryUpgradeType::Damage)) damage = upgrade->Value();
    if (upgrades_ & kRangeUpgrade)
        if (auto* upgrade = detail->getUpgrade(InventoryUpgradeType::Range)) range = upgrade->Value();
    if (upgrades_ & kClipUpgrade)
        if (auto* upgrade = detail->getUpgrade(InventoryUpgradeType::ClipSize)) clipSize = int(upgrade->Value());
}

// Brings the weapon up, at Start and on each later return. The flags left by an interrupted pump
// or reload are settled here, before Update acts on them.
void genericShooter::onstart() {
    SetData();
    if (myAudioSource) myAudioSource->Stop();
    if (fireAudioSource) fireAudioSource->Stop();
    // Second try, for a firer that Awake could not find.
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->GetComponent<raycastfire>();
    if (weaponfirer) {
        // Comes after SetData so that the firer receives the upgraded damage and range.
        weaponfirer->inaccuracy = inaccuracy;
        weaponfirer->damage = damage;
        weaponfirer->range = range;
        weaponfirer->force = force;
        weaponfirer->projectilecount = projectilecount;
    }
    // Runs until the selector is found, so the starting reserve is reported to it just once.
    if (!inventory && player) {
        inventory = player->GetComponent<weaponselector>();
        if (inventory) inventory->InitCurrentWeaponAmmo(ammo);
    }
    if (inventory) inventory->currentammo = currentammo;  // the count shown from the first frame up
    ShowAim(false);
    if (myanimation) myanimation->Stop();
    cycling_ = false;  // a pump cut short by putting the weapon away is skipped
    if (isreloading) {
        // Cleared first because reload() refuses while it is set. The clip was stopped and
        // cycling_ reset above for the same reason: ClipPlaying() would refuse it too.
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

// A dry weapon stopped reloading; new rounds let it reload again, or it would
// stay empty for the rest of the run.
void genericShooter::pickAmmo(int value) {
    // The value is the new reserve, not an addition: 10 held and 30 passed leaves 30.
    ammo = value;
    if (ammo > 0) canreload = true;
}

// cycling_ covers the wait between a shot and its pump, including the moment when the fire clip
// has ended and the pump clip has not begun. Without it a shot or reload could slip in there.
bool genericShooter::ClipPlaying() const { return cycling_ || (myanimation && myanimation->IsPlaying()); }

// Play time at the current rate: a 1.2 s clip at clip speed 2 and player speed 1 takes 0.6 s. It
// is zero for a missing player, an empty name or a rate that is not positive, so waits built on it
// end at once.
float genericShooter::ClipSeconds(std::string_view clip) const {
    if (!myanimation || clip.empty()) return 0.0f;
    const float rate = myanimation->ClipSpeed(clip) * myanimation->Speed();
    return rate > 0.0f ? myanimation->ClipLength(clip) / rate : 0.0f;
}

void genericShooter::ShowAim(bool shown) {
    if (inventory) inventory->showAIM(shown);
}

void genericShooter::PlayOn(engine::AudioSource* source, engine::AudioClip* clip) {
    if (!source || !clip) return;
    source->Clip(clip);
    source->Loop(false);
    source->Play();
}

// Returns how long the clip will play so a routine can wait for it; the sound plays even when
// there is no clip.
float genericShooter::PlayClip(std::string_view clip, engine::AudioClip* sound) {
    PlayOn(myAudioSource.Get(), sound);
    if (!myanimation || clip.empty()) return 0.0f;
    myanimation->Play(clip);
    return ClipSeconds(clip);
}

// canaim is off during a reload and while the weapon is lowered for an arm, so holding the button
// does nothing then.
bool genericShooter::Aiming(bool aimButton, bool /*running*/) { return aimButton && canaim; }

// Aiming shows the sights instead.
bool genericShooter::CrosshairShown() const { return weaponnextfield != weaponaimFOV; }

// The order matters: the pose step sets canfire afresh, the ammunition check may then withdraw it,
// and only after both is a shot allowed.
void genericShooter::Update() {
    const Vendrel::GameController::PlayerSettings* settings = Settings();
    if (!settings) return;
    const float dt = engine::GetTime().DeltaTime();

    if (settings->reload && currentammo != clipSize && ammo > 0) reload();
    const float step = speed * dt;
    // The spread is chosen further down, so a change of aim reaches the firer on the next frame.
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    // Covers a share of the remaining gap each frame: at 0.02 s that is 4%, so going from 60 to 40
    // first gives 59.2 and then slows.
    if (mainCamera_) mainCamera_->FieldOfView(engine::Lerp(mainCamera_->FieldOfView(), nextField, 2.0f * dt));
    if (weaponcamera)
        weaponcamera->FieldOfView(engine::Lerp(weaponcamera->FieldOfView(), weaponnextfield, 2.0f * dt));
    if (inventory) inventory->currentammo = currentammo;

    const float sinceLoad = engine::GetTime().TimeSinceLevelLoad();
    // The time of the last throw is kept in the inventory, not in this weapon. A throw at 12.0 s
    // allows the next one only after 13.0 s.
    if (settings->throwGrenade && !ClipPlaying() && inventory && inventory->grenade > 0 && MayUseArm() &&
        sinceLoad > inventory->lastGrenade + kGrenadePause) {
        inventory->lastGrenade = sinceLoad;
        StartRoutine(UseArm(grenadethrower.Get(), "throwstuff"));
    }
    // An arm that is still active is in the middle of its blow, so it is not started twice.
    if (engine::Rt().Get<engine::InputSystem>().GetButton(meleeButton_) && !ClipPlaying() && MayUseArm() &&
        meleeweapon && !meleeweapon->ActiveSelf())
        StartRoutine(UseArm(meleeweapon.Get(), "melee"));

    engine::Transform& self = *transform();
    const bool running = playercontrol && playercontrol->running;
    const bool aiming = Aiming(settings->aim, running);
    // Running lowers the weapon to its run pose, blocks fire and drops the zoom, whatever the aim
    // button says.
    if (!retract && running) {
        canfire = false;
        self.LocalPosition(engine::MoveTowards(self.LocalPosition(), runposition, step));
        wantedrotation = {runXrotation, runYrotation, 0.0f};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else if (!retract) {
        // Set again every frame in this pose, which is why the dry check has to come later.
        canfire = true;
        wantedrotation = engine::Vec3(0.0f);
        if (aiming) {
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
        // An arm is in use. The weapon clears the view at twice the normal speed: with speed 5 and
        // a 0.02 s frame it moves 0.2 instead of 0.1.
        canaim = canfire = false;
        self.LocalPosition(engine::MoveTowards(self.LocalPosition(), retractPos, 2.0f * step));
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    }
    // Called before the rotation is applied, so a change to wantedrotation made there counts in
    // this frame.
    AfterPose(settings->aim, running);
    // With speed 5 and a 0.02 s frame this covers 30% of the remaining turn.
    self.LocalRotation(engine::Slerp(self.LocalRotation(), engine::Euler(wantedrotation), 3.0f * step));

    if (currentammo < 1) {
        if (ammo < 1) {
            // canreload stays off until pickAmmo brings new rounds, while canfire is withdrawn
            // anew each frame.
            canfire = canreload = false;
            // Waits for the source to fall silent, so holding fire does not restart the click
            // every frame.
            if (settings->fire1 && myAudioSource && !myAudioSource->IsPlaying())
                PlayOn(myAudioSource.Get(), emptySound.Get());
        } else {
            // Asked for every frame; the checks in reload() turn it away until the last clip has
            // ended.
            reload();
        }
    }

    if (!isreloading && canfire) {
        ShowAim(CrosshairShown());
        if (settings->fire1) fire();
    } else {
        ShowAim(false);
    }
    // Comes after the shot so that the visible rounds match the new count.
    ShowRounds();
}

genericShooter::Barrel genericShooter::NextBarrel() {
    return {muzzle.Get(), shellPos.Get(), fireAudioSource.Get(), fireAnim};
}

// Fires one round. Since a playing clip blocks it, the fire clip sets the rate of fire: a 0.6 s
// clip at speed 2 leaves at least 0.3 s between shots.
void genericShooter::fire() {
    if (ClipPlaying() || currentammo < 1) return;
    // Picked before the round is counted off, because an override may choose by currentammo; with
    // 2 rounds Thumper uses its first barrel, with 1 its second.
    const Barrel barrel = NextBarrel();
    engine::Transform& self = *transform();
    engine::Vec3 kicked = self.LocalPosition();
    // Pushes the weapon along its own z axis; the pose step in Update draws it back over the next
    // frames.
    kicked.z += engine::Rand().Range(kickFrom_, kickTo_);
    self.LocalPosition(kicked);
    if (cameracontroller) cameracontroller->dorecoil(recoil);
    StartRoutine(MuzzleFlash(barrel.muzzle));
    Discharge();
    if (barrel.source) barrel.source->Pitch(pitchFrom_ + pitchRange_ * engine::Rand().Value());
    PlayOn(barrel.source, fireSound.Get());
    if (myanimation) {
        myanimation->ClipSpeed(barrel.clip, fireAnimSpeed);
        myanimation->Play(barrel.clip);
    }
    --currentammo;
    AfterShot(barrel);
    // The fire clip just started usually makes reload() refuse here, and Update repeats the
    // request until it is accepted.
    if (currentammo < 1) reload();
}

// One trace per projectile for a single round: a projectilecount of 8 fires eight times and costs
// one.
void genericShooter::Discharge() {
    if (weaponfirer)
        for (int i = 0; i < projectilecount; ++i) weaponfirer->firebullet();
}

void genericShooter::AfterShot(const Barrel& barrel) { EjectShell(barrel.shellPos, shellejectdelay); }

// The shared gate for all reloads; overrides of StartReload can rely on no clip playing and no
// reload running.
void genericShooter::reload() {
    if (ClipPlaying() || !canreload || isreloading) return;
    StartReload();
}

void genericShooter::StartReload() { SwapMagazine(reloadAnim, reloadSound.Get(), 0.5f); }

// Swaps the whole magazine. With a 2 s clip and refillAt 0.5, the magazine disappears at once, it
// and the rounds are back at 1 s, and the reload ends at 2 s. Without a clip player the waits are
// zero.
void genericShooter::SwapMagazine(std::string_view clip, engine::AudioClip* sound, float refillAt) {
    const float seconds = myanimation ? myanimation->ClipLength(clip) : 0.0f;
    StartRoutine(Refill(seconds, refillAt));
    StartRoutine(Magazine(clipShell, seconds * 0.5f));
    PlayOn(myAudioSource.Get(), sound);
    if (myanimation) myanimation->Play(clip);
}

// Locks climbing, weapon switching and aiming. EndReload must undo this, or OnDisable if the
// weapon is put away first.
void genericShooter::BeginReload() {
    if (playercontrol) playercontrol->canclimb = false;
    if (inventory) inventory->canswitch = false;
    canaim = false;
    isreloading = true;
}

// Put away mid-reload: the routines stop here, so the selector and the ladders
// must not stay locked; the reload starts again when the weapon comes back up.
void genericShooter::OnDisable() {
    // isreloading is left set on purpose of the restart: onstart reads it to begin the reload
    // again.
    if (!isreloading) return;
    if (inventory) inventory->canswitch = true;
    if (playercontrol) playercontrol->canclimb = true;
}

void genericShooter::EndReload() {
    canaim = true;
    isreloading = false;
    if (inventory) inventory->canswitch = true;
    if (playercontrol) playercontrol->canclimb = true;
}

engine::Routine genericShooter::Refill(float seconds, float refillAt) {
    BeginReload();
    co_await engine::WaitForSeconds(seconds * refillAt);
    // The clip is topped up: only the rounds it lacks leave the reserve, so a
    // reload restarted after a switch, or one from a short reserve, loses none.
    const int moved = std::clamp(clipSize - currentammo, 0, std::max(ammo, 0));
    // With a clip of 30, 12 left and 10 in reserve, 18 are wanted but 10 move, giving 22 and 0.
    // The inner max keeps the upper bound from falling below zero, as std::clamp requires.
    currentammo += moved;
    ammo -= moved;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    co_await engine::WaitForSeconds(seconds * (1.0f - refillAt));
    EndReload();
}

// Loads single rounds between an opening and a closing clip. The clips are taken by value because
// the routine outlives the call that started it.
engine::Routine genericShooter::LoadRoundByRound(RoundByRound clips) {
    BeginReload();
    co_await engine::WaitForSeconds(PlayClip(clips.opening, clips.openingSound.Get()));
    // Tested before each round, so 3 missing rounds with 2 in reserve load 2 and then close.
    while (currentammo < clipSize && ammo > 0) {
        const float seconds = PlayClip(RoundClip(), clips.roundSound.Get());
        HoldRound(true);
        co_await engine::WaitForSeconds(seconds * kRoundInAt);
        // Counted one by one, so an interruption keeps the rounds already in and a restart carries
        // on from there.
        ++currentammo;
        --ammo;
        if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
        co_await engine::WaitForSeconds(seconds * (1.0f - kRoundInAt));
        HoldRound(false);
    }
    const float closing = PlayClip(clips.closing, clips.closingSound.Get());
    // A negative delay means that closing throws out no case.
    if (clips.closingShellDelay >= 0.0f) EjectShell(shellPos.Get(), clips.closingShellDelay);
    co_await engine::WaitForSeconds(closing);
    EndReload();
}

void genericShooter::CycleAfterShot(std::string_view clip, engine::AudioClip* sound, engine::Transform* shellAt) {
    // Set before the routine starts, so the reload() that fire() may call right after AfterShot is
    // already refused.
    cycling_ = true;
    StartRoutine(Cycle(clip, sound, shellAt));
}

// The clip name is only a view and is read after the wait, so callers must pass text that lives
// on, such as a member string.
engine::Routine genericShooter::Cycle(std::string_view clip, engine::Ref<engine::AudioClip> sound,
                                      engine::Ref<engine::Transform> shellAt) {
    // fire() has started the fire clip by now, so this waits for that clip's play time.
    co_await engine::WaitForSeconds(ClipSeconds(myanimation ? myanimation->CurrentClip() : std::string_view{}));
    // From here the pump clip itself keeps ClipPlaying() true.
    cycling_ = false;
    PlayClip(clip, sound.Get());
    EjectShell(shellAt.Get(), shellejectdelay);
}

engine::Routine genericShooter::Magazine(engine::Ref<engine::GameObject> magazine, float seconds) {
    if (!magazine) co_return;
    magazine->SetActive(false);
    co_await engine::WaitForSeconds(seconds);
    // Tested again because the object may be gone after the wait.
    if (magazine) magazine->SetActive(true);
}

engine::Routine genericShooter::MuzzleFlash(engine::Ref<engine::GameObject> flash) {
    if (muzzlesmoke) muzzlesmoke->Emit(1);
    if (!flash) co_return;
    // A random roll about the barrel axis makes successive flashes look different.
    flash->transform()->LocalRotation(engine::Euler(0.0f, 0.0f, engine::Rand().Range(0.0f, 360.0f)));
    flash->SetActive(true);
    co_await engine::WaitForSeconds(kFlashSeconds);
    if (flash) flash->SetActive(false);
}

// Without a case template or a port no routine is started.
void genericShooter::EjectShell(engine::Transform* at, float delay) {
    if (shell && at) StartRoutine(EjectShellAfter(at, delay));
}

engine::Routine genericShooter::EjectShellAfter(engine::Ref<engine::Transform> at, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!shell || !at) co_return;
    // The port's position is read after the delay, so the case leaves from where the weapon is by
    // then.
    engine::GameObject* copy = engine::Instantiate(*shell, at->Position(), at->Rotation());
    if (auto* body = copy->GetComponent<engine::Rigidbody>()) {
        // Both pushes are in the case's own axes, so it flies sideways from the port whichever way
        // the weapon faces.
        body->AddRelativeForce(kShellForce);
        body->AddRelativeTorque(kShellTorque);
    }
}

void genericShooter::Launch(const engine::Ref<engine::GameObject>& projectile,
                            const engine::Ref<engine::Transform>& at) {
    if (!projectile || !at) return;
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    engine::Instantiate(*projectile, at->Position(), at->Rotation())->SetActive(true);
}

// Lends the view to a grenade or melee arm. While retract is set Update lowers the weapon and
// blocks fire; the length of the arm's first clip decides when it comes back.
engine::Routine genericShooter::UseArm(engine::GameObject* arm, std::string_view message) {
    if (!arm) co_return;
    retract = true;
    canfire = false;
    arm->SetActive(true);
    arm->SendMessage(message);
    const auto* clips = arm->GetComponent<engine::ClipPlayer>();
    // An arm without clips gives a zero wait, so the weapon returns almost at once.
    const float seconds = clips && !clips->Clips().empty() ? clips->ClipLength(clips->Clips().front().name) : 0.0f;
    co_await engine::WaitForSeconds(seconds);
    retract = false;
    canaim = canfire = true;
    arm->SetActive(false);
}
