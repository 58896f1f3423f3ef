/*
 * Connects the on-screen controls and display panels to the state of the running game. Button
 * handlers raise flags in playerSettings, the record Awake shares with the game controller, and
 * held buttons pass through Hold and LateUpdate so that a very short tap still registers. The
 * banner, the icon flight and the shield countdown are routines started by their display methods
 * and advanced over later frames. The revive offer listens for a video result only after
 * WatchVideo subscribes; the callback, NO and OnDestroy each end that subscription.
 */
#include "game/missions/UIController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/ads/AdsManager.h"
#include "game/menu/Loading.h"
#include "game/missions/GameFailed.h"
#include "game/missions/MissionCompleted.h"
#include "game/missions/MissionTutorial.h"
#include "game/missions/SoundController.h"
#include "game/player/playercontroller.h"
#include "game/player/weaponselector.h"

namespace Vendrel {

namespace {

void PlaySound(SoundController::SoundType type) {
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(type);
}

// Callers use the controller and its missionTutorial unchecked once this returns true, so both
// pointer tests have to stay.
bool TutorialRuns() {
    return GameController::hasTutorial && GameController::Instance() && GameController::Instance()->missionTutorial;
}

}  // namespace

void UIController::MenuScreen::Reflect(engine::Reflector& r) {
    r.Field("screenName", screenName);
    r.Field("screen", screen);
    r.Field("screenType", screenType);
}

void UIController::Reflect(engine::Reflector& r) {
    r.Field("watchVideoPanel", watchVideoPanel);
    r.Field("menuScreens", menuScreens);
    r.Field("loading", loading);
    r.Field("iconSprites", iconSprites);
    r.Field("iconImage", iconImage);
    r.Field("IconSpeed", IconSpeed);
    r.Field("weaponIndicator", weaponIndicator);
    r.Field("missionFailed", missionFailed);
    r.Field("missionCompleted", missionCompleted);
    r.Field("shieldTime", shieldTime);
    r.Field("crossHairImage", crossHairImage);
    r.Field("buttonAutoFire", buttonAutoFire);
    r.Field("headShot", headShot);
    r.Field("killCountText", killCountText);
    r.Method("OnGrenadeButton", &UIController::OnGrenadeButton);
    r.Method("OnCrouchButton", &UIController::OnCrouchButton);
    r.Method("OnAimButton", &UIController::OnAimButton);
    r.Method("OnFire1Button", &UIController::OnFire1Button);
    r.Method("OnFire2Button", &UIController::OnFire2Button);
    r.Method("OnJumpButton", &UIController::OnJumpButton);
    r.Method("OnReloadButton", &UIController::OnReloadButton);
    r.Method("OnWeaponsButton", &UIController::OnWeaponsButton);
    r.Method("SwitchWeapon", &UIController::SwitchWeapon);
    r.Method("NextWeapon", &UIController::NextWeapon);
    r.Method("OnBatButtonClick", &UIController::OnBatButtonClick);
    r.Method("OnInventoryButtonClick", &UIController::OnInventoryButtonClick);
    r.Method("OnPausedButtonClick", &UIController::OnPausedButtonClick);
    r.Method("OnAutoFireClick", &UIController::OnAutoFireClick);
    r.Method("WatchVideo", &UIController::WatchVideo);
    r.Method("NO", &UIController::NO);
    r.Method("SetFPsHud", &UIController::SetFPsHud);
    r.Method("SetSkyDiverHud", &UIController::SetSkyDiverHud);
    r.Method("OnHeadShot", &UIController::OnHeadShot);
    r.Method("ChangeIcon", &UIController::ChangeIcon);
    r.Method("ShowWeaponIndicator", &UIController::ShowWeaponIndicator);
    r.Method("HideWeaponIndicator", &UIController::HideWeaponIndicator);
    r.Method("ActivePlayerShield", &UIController::ActivePlayerShield);
    r.Method("CrossHairColor", &UIController::CrossHairColor);
}

// --- lifecycle ------------------------------------------------------------

void UIController::Awake() {
    // Both sides now point to one record, so a flag raised by a button here is visible through the
    // controller. Without a controller the record made at construction stays in use.
    if (GameController* gc = GameController::Instance()) {
        gc->uiController = this;
        playerSettings = gc->playerSettings;
    }
    playerController = engine::FindObjectOfType<playercontroller>();
}

void UIController::Start() {
    // IconFly puts the icon back here after a flight, so the position must be taken before the
    // first flight moves it.
    if (iconImage) tempPosition = iconImage->transform()->Position();
    if (AdsManager* ads = AdsManager::Instance()) ads->SetCanvas(gameObject());
    if (SoundController* sounds = SoundController::Instance()) sounds->PlayMusic(SoundController::SoundType::GamePlay);
}

void UIController::OnDestroy() {
    // The subscription is bound to this object, and a video result arriving after destruction
    // would otherwise call into a dead controller.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &UIController::Instance_OnRewardedVideoCallBack1);
}

// --- button handlers --------------------------------------------------------

void UIController::Hold(bool& flag, bool isClick) {
    const std::int64_t frame = engine::GetTime().FrameCount();
    // Finds the slot already tracking this flag, or else the first free one. Slots are never given
    // back, so a flag keeps its slot. The five callers of Hold pass five different flags, which
    // fills held_ exactly; a sixth would find no slot and lose the delayed release, so the array
    // must grow with the callers.
    HeldFlag* entry = nullptr;
    for (HeldFlag& h : held_)
        if (h.flag == &flag || (!entry && !h.flag)) entry = &h;
    if (isClick) {
        flag = true;
        // Overwriting the whole slot also cancels a release still waiting from an earlier tap, so
        // a quick second press is not cut off by the first one's release.
        if (entry) *entry = {&flag, frame, false};
    } else if (entry && entry->flag == &flag && entry->pressedFrame == frame) {
        entry->releaseDue = true;  // let this frame's readers see the press first
    } else {
        // Reached when the press is at least one frame old, or when the flag has no slot; the
        // release then takes effect at once.
        flag = false;
    }
}

void UIController::LateUpdate() {
    // Carries out the releases Hold put off. For a press and release both in frame 100, the call
    // in frame 100 leaves the flag up because 100 > 100 is false, and the call in frame 101 clears
    // it.
    const std::int64_t frame = engine::GetTime().FrameCount();
    for (HeldFlag& h : held_)
        if (h.flag && h.releaseDue && frame > h.pressedFrame) {
            *h.flag = false;
            h.releaseDue = false;
        }
}

// Hold recognises a control by the address of its flag, so it must be given the member of the
// record itself, not a local copy.
void UIController::OnGrenadeButton(bool isClick) { Hold(playerSettings->throwGrenade, isClick); }
void UIController::OnCrouchButton() { playerSettings->crouch = true; }
void UIController::OnAimButton() {
    // Each click flips the aim state, and the tutorial hears only about the click that turns
    // aiming on.
    playerSettings->aim = !playerSettings->aim;
    if (playerSettings->aim && TutorialRuns()) GameController::Instance()->missionTutorial->Zoom();
}
void UIController::OnFire1Button(bool isClick) { Hold(playerSettings->fire1, isClick); }
void UIController::OnFire2Button(bool isClick) { Hold(playerSettings->fire2, isClick); }
void UIController::OnJumpButton(bool isClick) { Hold(playerSettings->jump, isClick); }
void UIController::OnReloadButton(bool isClick) { Hold(playerSettings->reload, isClick); }
void UIController::OnWeaponsButton() { playerSettings->weapons = true; }

void UIController::SwitchWeapon(int weaponIndex) {
    if (GameController* gc = GameController::Instance()) gc->SwitchWeapon(weaponIndex);
}

void UIController::NextWeapon() {
    if (GameController* gc = GameController::Instance()) gc->NextWeapon();
}

void UIController::OnBatButtonClick() {
    if (weaponselector* selector = playerSettings->weaponSelector.Get()) selector->OnBatButtonClick();
}

void UIController::OnPausedButtonClick() {
    if (AdsManager* ads = AdsManager::Instance()) ads->OnGamePause();
    SetScreen(MenuScreen::Type::Pause, true);
}

void UIController::OnAutoFireClick() {
    if (!playerController) return;
    // The button is a toggle: the new state is the opposite of the player's current one, and the
    // label and marks below are set from it rather than flipped on their own.
    const bool on = !playerController->IsAutoFire;
    playerController->IsAutoFire = on;
    if (buttonAutoFire) {
        engine::Transform& toggle = *buttonAutoFire->transform();
        if (toggle.ChildCount() > 0)
            if (auto* label = toggle.GetChild(0)->GetComponent<engine::Text>())
                label->Value(on ? "AUTO FIRE" : "MANUAL FIRE");
        // Children 1 and 2 are switched as a pair, so both must exist; with fewer children only
        // the label changes.
        if (toggle.ChildCount() > 2) {
            toggle.GetChild(1)->gameObject()->SetActive(on);
            toggle.GetChild(2)->gameObject()->SetActive(!on);
        }
    }
    // A fire request still raised when auto fire goes off is dropped, so it does not carry over
    // into manual mode.
    if (!on && playerSettings->fire1) playerSettings->fire1 = false;
    if (on && TutorialRuns())
        GameController::Instance()->missionTutorial->CompleteStep(MissionTutorial::StepType::AutoFire);
}

// --- display operations -----------------------------------------------------

void UIController::SetScreen(MenuScreen::Type type, bool isActive) {
    // The click sounds even if no entry matches. All entries of the given type are switched, and
    // screens of other types are left as they are, so showing one screen does not hide another.
    PlaySound(SoundController::SoundType::Click);
    for (const MenuScreen& s : menuScreens)
        if (s.screenType == type && s.screen) s.screen->SetActive(isActive);
}

void UIController::ShowKillCount(int killed, int max) {
    if (!killCountText) return;
    // Numbers are padded to two digits, so 3 of 12 reads "03 / 12"; larger numbers simply take
    // more room. At 12 of 12 the parent group is hidden.
    killCountText->Value(fmt::format("{:02} / {:02}", killed, max));
    if (engine::Transform* group = killCountText->transform()->Parent()) group->gameObject()->SetActive(killed != max);
}

void UIController::OnHeadShot(const std::string& value) {
    if (!headShot) return;
    // The banner is taken down while its text changes, and ShowBanner brings it back with the new
    // message.
    headShot->SetActive(false);
    if (auto* text = headShot->GetComponentInChildren<engine::Text>(true)) text->Value(value);
    StartRoutine(ShowBanner());
}

engine::Routine UIController::ShowBanner() {
    headShot->SetActive(true);
    PlaySound(SoundController::SoundType::HeadShot);
    co_await engine::WaitForSeconds(2.0f);
    // Tested again because the banner may have been destroyed during the two-second wait.
    if (headShot) headShot->SetActive(false);
}

void UIController::ChangeIcon(int index) {
    // An index out of range or an empty sprite slot keeps the current icon and index. The
    // indicator check below still runs in that case.
    if (index >= 0 && index < int(iconSprites.size()) && iconSprites[index]) {
        currentIconIndex = index;
        if (iconImage) iconImage->Sprite(iconSprites[index].Get());
    }
    HideWeaponIndicator();
}

void UIController::IconAnimation(const engine::Vec3& start, const engine::Vec3& target, int index) {
    if (!iconImage) return;
    iconImage->gameObject()->SetActive(true);
    // Must be saved before ChangeIcon overwrites currentIconIndex, since IconFly restores the icon
    // from it after landing.
    tempIconIndex = currentIconIndex;
    startPos = start;
    endPos = target;
    animTempTime = 0.0f;
    ChangeIcon(index);
    // Flights share animTempTime and the end points, so a second routine running alongside would
    // advance the same clock twice per frame.
    StopRoutine(iconFly_);
    iconFly_ = StartRoutine(IconFly());
}

engine::Routine UIController::IconFly() {
    bool arrived = false;
    while (!arrived) {
        animTempTime += engine::GetTime().DeltaTime();
        // At the default IconSpeed of 2, t is 0.5 after 0.25 s and reaches 1 after 0.5 s. The
        // speed must be positive, or the loop never ends.
        const float t = animTempTime * IconSpeed;
        // Placed exactly on the end once t reaches 1, so the arrival test cannot miss it.
        arrived = t >= 1.0f;
        iconImage->transform()->Position(arrived ? endPos : engine::Lerp(startPos, endPos, t));
        co_await engine::NextFrame();
    }
    // The loop yields once more after arrival, so the icon spends a frame on its target before it
    // jumps home.
    iconImage->transform()->Position(tempPosition);
    ChangeIcon(tempIconIndex);
}

void UIController::ShowWeaponIndicator() {
    // Shows the indicator only for index 0 or below, while HideWeaponIndicator acts only above 0,
    // so for a given icon just one of the two has an effect.
    if (currentIconIndex <= 0 && weaponIndicator && !weaponIndicator->ActiveSelf()) weaponIndicator->SetActive(true);
}

void UIController::HideWeaponIndicator() {
    if (currentIconIndex > 0 && weaponIndicator && weaponIndicator->ActiveSelf()) weaponIndicator->SetActive(false);
}

void UIController::ActivePlayerShield(float time) {
    // A running shield is lengthened, not restarted: with 4 s of a 10 s shield used, another 10 s
    // makes the limit 20 and leaves 16. ShieldCountdown reads the limit afresh each frame, so it
    // needs no restart.
    if (isShieldON) {
        maxShieldTime += time;
        return;
    }
    if (playerController) playerController->damageType = playercontroller::DamageType::MagicMode;
    isShieldON = true;
    maxShieldTime = time;
    currentTime = 0.0f;
    SetShieldGroup(true);
    StopRoutine(shieldCountdown_);
    shieldCountdown_ = StartRoutine(ShieldCountdown());
}

engine::Routine UIController::ShieldCountdown() {
    // Skips the frame in which the shield was granted, so that frame's delta time is not taken off
    // the shield.
    co_await engine::NextFrame();
    while (true) {
        currentTime += engine::GetTime().DeltaTime();
        if (currentTime >= maxShieldTime) break;
        // Whole seconds left, rounded up: a 30 s shield shows 00 : 30 and reaches 00 : 00 as it ends.
        const int left = int(std::ceil(maxShieldTime - currentTime));
        // With 75.2 s left, rounding up gives 76, shown as "01 : 16".
        if (shieldTime) shieldTime->Value(fmt::format("{:02} : {:02}", left / 60, left % 60));
        co_await engine::NextFrame();
    }
    // Clearing the flag makes the next ActivePlayerShield call start a fresh shield instead of
    // extending this finished one.
    isShieldON = false;
    if (playerController) playerController->damageType = playercontroller::DamageType::Normal;
    SetShieldGroup(false);
}

void UIController::SetShieldGroup(bool active) {
    if (!shieldTime) return;
    if (engine::Transform* group = shieldTime->transform()->Parent()) group->gameObject()->SetActive(active);
}

void UIController::CrossHairColor(int currentMission) {
    // From mission 16 on the crosshair turns opaque black; below that its colour is not touched.
    if (currentMission >= 16 && crossHairImage) crossHairImage->Color({0.0f, 0.0f, 0.0f, 1.0f});
}

void UIController::LoadLevel(int index) {
    // Scene changes go through the loading screen alone, so without one the request is dropped.
    if (!loading) return;
    loading->gameObject()->SetActive(true);
    loading->LoadScene(index);
}

void UIController::LoadLevel(const std::string& name) {
    if (!loading) return;
    loading->gameObject()->SetActive(true);
    loading->LoadScene(name);
}

// The fallback of 100 is the balance reported until a value has been stored.
int UIController::GetTotalCash() const { return engine::Prefs().GetInt("TotalCash", 100); }
// Despite the name, this adds to the balance: SetTotalCash(50) on a balance of 100 stores 150, and
// a negative amount spends. Callers must pass the change, not the new total. The addition
// saturates, so a huge sum stays at the limit instead of wrapping round.
void UIController::SetTotalCash(int cash) { engine::Prefs().SetInt("TotalCash", engine::SaturatingAdd(GetTotalCash(), cash)); }
int UIController::GetTotalGold() const { return engine::Prefs().GetInt("TotalGold", 10); }
// Takes a change as well: 5 on the starting 10 stores 15.
void UIController::SetTotalGold(int gold) { engine::Prefs().SetInt("TotalGold", engine::SaturatingAdd(GetTotalGold(), gold)); }

// --- revive offer -----------------------------------------------------------

void UIController::WatchVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->HasRewardedVideo()) {
        engine::Log().Info("No VIdeo");
        return;
    }
    // One subscription at a time, however often the player asks.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &UIController::Instance_OnRewardedVideoCallBack1);
    // Subscribed before the video is requested, so a result delivered straight away is not missed.
    AdsManager::OnRewardedVideoCallBack.Add(this, &UIController::Instance_OnRewardedVideoCallBack1);
    ads->ShowRewardedVideo(RewardType::Cash, 100);
}

// The reward type and value are ignored, because the payment here is the revive itself. The
// subscription ends first, whatever the result, so one request can revive at most once.
void UIController::Instance_OnRewardedVideoCallBack1(RewardVideoResults result, RewardType /*type*/, int /*value*/) {
    AdsManager::OnRewardedVideoCallBack.Remove(this, &UIController::Instance_OnRewardedVideoCallBack1);
    // Only a finished video pays, and only while the offer is still up.
    if (result != RewardVideoResults::Completed || !watchVideoPanel || !watchVideoPanel->ActiveSelf()) return;
    if (playerController) {
        // NO sets this too, so accepting and declining leave the same mark on the player.
        playerController->isVideoPOP = true;
        playerController->IsAlive = true;
        playerController->hitpoints = 1000.0f;
    }
    if (watchVideoPanel) watchVideoPanel->SetActive(false);
    engine::GetTime().TimeScale(1.0f);
}

void UIController::NO() {
    // A video left unfinished must not revive the player after the run is lost.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &UIController::Instance_OnRewardedVideoCallBack1);
    if (playerController) playerController->isVideoPOP = true;
    if (watchVideoPanel) watchVideoPanel->SetActive(false);
    // Time runs again before GameLose is called, so the loss is not handled with the game frozen.
    engine::GetTime().TimeScale(1.0f);
    if (GameController* gc = GameController::Instance()) gc->GameLose();
}

}  // namespace Vendrel
