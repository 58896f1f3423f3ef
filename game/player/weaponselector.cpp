/*
 * Picks the usable weapons from the carried ones and changes the shown weapon through timed
 * routines. Awake builds the unlocked list and Start brings the chosen weapon up. Later switches
 * go through SwitchWeapn, which flips inventoryOn twice; Update compares it with oldinventoryOn
 * and starts the put-away or bring-up routine. weaponIndex is the selected weapon, while
 * currentWeapon changes only when a routine reaches it, so the ammo text and ammo calls follow
 * currentWeapon.
 */
#include "game/player/weaponselector.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "game/data/Generic.h"
#include "game/inventory/Details.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventorySystem.h"
#include "game/missions/GameController.h"
#include "game/missions/SoundController.h"
#include "game/missions/UIController.h"
#include "game/player/playercontroller.h"

namespace {

using Vendrel::Enum::InventoryType;
using Vendrel::Inventory::InventorySystem;

constexpr float kPutAwaySeconds = 0.15f;
constexpr float kBringUpSeconds = 0.5f;
// Gap between the two flips of selection mode in SwitchWeapn; without one, Update would see no
// change and start no routine.
constexpr float kSwitchSeconds = 0.1f;
constexpr float kNextWeaponPause = 1.0f;
constexpr float kMeleeSeconds = 1.0f;

}  // namespace

void weaponselector::Weapon::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("transform", transform);
    r.Field("sprite", sprite);
    r.Field("ammo", ammo);
    r.Field("Index", Index);
    r.Field("IsPurchased", IsPurchased);
}

void weaponselector::Reflect(engine::Reflector& r) {
    r.Field("WeaponStore", WeaponStore);
    r.Field("grenade", grenade);
    r.Field("switchsound", switchsound);
    r.Field("myaudioSource", myaudioSource);
    r.Field("myaudio", myaudio);
    r.Field("canswitch", canswitch);
    r.Field("ammotext", ammotext);
    r.Field("grenadetext", grenadetext);
    r.Field("currentammo", currentammo);
    r.Field("AIM", AIM);
    r.Method("OnBatButtonClick", &weaponselector::OnBatButtonClick);
    r.Method("OnKnifeButtonClick", &weaponselector::OnKnifeButtonClick);
    r.Method("NextWeapon", &weaponselector::NextWeapon);
}

void weaponselector::Awake() {
    playercontrol = GetComponent<playercontroller>();
    // Must run first, as the next line reads the list. Its last entry wins: purchased weapons 2
    // and 4 with bonus 3 give 2, 4, 3 and start with 3; with bonus 2 the list stays 2, 4 and 4
    // starts.
    CheckPurchased();
    weaponIndex = UnlockedWeapons.empty() ? 0 : UnlockedWeapons.back();
    grenade = 1;
    canswitch = true;
    // The inner max keeps the upper bound at 0 for an empty store, because std::clamp needs bounds
    // in order.
    currentWeapon = std::clamp(weaponIndex, 0, std::max(int(WeaponStore.size()) - 1, 0));
}

void weaponselector::OnEnable() { InventorySystem::ItemUse.Add(this, &weaponselector::OnInventoryClick); }

void weaponselector::OnDisable() { InventorySystem::ItemUse.Remove(this, &weaponselector::OnInventoryClick); }

void weaponselector::Start() {
    if (Vendrel::SoundController* sound = Vendrel::SoundController::Instance()) {
        sound->AddAudioSource(myaudio.Get());
        sound->AddAudioSource(myaudioSource.Get());
    }
    if (Vendrel::GameController* gc = Vendrel::GameController::Instance()) gc->playerSettings->weaponSelector = this;
    // The display starts with the weapon brought up, not whatever icon it was made with.
    if (Vendrel::UIController* ui = Vendrel::GameController::Display()) ui->ChangeIcon(weaponIndex);
    StartRoutine(selectWeapon(weaponIndex));
    inventoryOn = oldinventoryOn = false;
}

// Starts from an empty list, so calling it again adds no duplicates. It also switches off every
// active weapon object, including the one shown, and leaves bringing a weapon up to the caller.
void weaponselector::CheckPurchased() {
    UnlockedWeapons.clear();
    Generic* wallet = Generic::Instance();
    Vendrel::Inventory::InventoryDetail* inventory = wallet ? wallet->ivDetail.Get() : nullptr;
    for (Weapon& weapon : WeaponStore) {
        if (Vendrel::Inventory::Details* detail = inventory ? inventory->getCurrentDetail(weapon.type) : nullptr) {
            weapon.IsPurchased = detail->purchased;
            weapon.sprite = detail->ivSprite;
        } else {
            weapon.IsPurchased = false;
        }
        if (weapon.IsPurchased && weapon.type != InventoryType::Bat && weapon.type != InventoryType::Knife)
            UnlockedWeapons.push_back(weapon.Index);
        if (weapon.transform && weapon.transform->gameObject()->ActiveSelf())
            weapon.transform->gameObject()->SetActive(false);
    }
    const int bonus = wallet ? wallet->GetBonusWeapon() : 1;
    // The index comes from the game data: one outside the list would pick no weapon.
    if (bonus < 0 || bonus >= int(WeaponStore.size())) {
        engine::Rt().Log().Warning("weapon selector: bonus weapon {} is not among the {} weapons carried; ignored",
                                   bonus, WeaponStore.size());
        return;
    }
    // A bonus weapon that is also purchased must not be listed twice, or NextWeapon would stop on
    // it twice per round.
    if (std::find(UnlockedWeapons.begin(), UnlockedWeapons.end(), bonus) == UnlockedWeapons.end())
        UnlockedWeapons.push_back(bonus);
}

void weaponselector::Update() {
    if (WeaponStore.empty()) return;
    Vendrel::GameController* gc = Vendrel::GameController::Instance();
    Vendrel::GameController::PlayerSettings* settings = gc ? gc->playerSettings.get() : nullptr;
    const Weapon& shown = WeaponStore[currentWeapon];

    // Until a weapon is up to report its own clip there is nothing to show.
    const bool up = shown.transform && shown.transform->gameObject()->ActiveInHierarchy();
    // A hidden weapon counts as reserve -1, so putting one away blanks the ammo text.
    const int reserve = up ? shown.ammo : -1;
    if (currentammo != oldAmmo || reserve != oldTotalAmmo) {
        oldAmmo = currentammo;
        oldTotalAmmo = reserve;
        if (ammotext) ammotext->Value(reserve == -1 ? std::string() : fmt::format("{} / {}", currentammo, reserve));
    }
    // Rewritten only on change: a string a frame is an allocation a frame.
    if (grenade != oldGrenade) {
        oldGrenade = grenade;
        if (grenadetext) grenadetext->Value(fmt::format("{}", grenade));
    }

    const bool onLadder = playercontrol && playercontrol->climbladder;
    if (settings && settings->weapons && canswitch && !onLadder) {
        // Cleared here so that one request flips the mode once. While canswitch is false or the
        // player is on a ladder, the request stays set.
        settings->weapons = false;
        inventoryOn = !inventoryOn;
        PlaySwitchToggle();
    }

    // Compared before oldinventoryOn is updated below, so a flip starts one routine. When fire
    // ends the selection, inventoryOn is cleared after that update and the bring-up starts on the
    // next Update.
    if (inventoryOn != oldinventoryOn) {
        if (inventoryOn)
            StartRoutine(hidecurrentWeapon(weaponIndex));
        else
            StartRoutine(selectWeapon(weaponIndex));
    }

    if (inventoryOn) {
        if (playercontrol) playercontrol->respondstoInput = false;
        oldinventoryOn = inventoryOn;
        if (settings && settings->fire1) {
            playSwithSound();
            inventoryOn = false;
        }
    } else {
        if (playercontrol) playercontrol->respondstoInput = true;
        oldinventoryOn = inventoryOn;
    }

    // Acted on when the step starts, so a step runs once per change and a
    // quick ladder touch cannot leave the weapon put away.
    if (hideweapons != oldhideweapons) {
        oldhideweapons = hideweapons;
        if (hideweapons)
            StartRoutine(hidecurrentWeapon(weaponIndex));
        else
            StartRoutine(unhidecurrentWeapon(weaponIndex));
    }
}

// The index is fixed at the start, so weaponIndex may change during the wait: in a switch from 2
// to 4 this still hides 2.
engine::Routine weaponselector::hidecurrentWeapon(int index) {
    currentWeapon = index;
    SendToWeapon(index, "doRetract");
    co_await engine::WaitForSeconds(kPutAwaySeconds);
    ShowWeaponObject(index, false);
}

// Waits as long as the put-away, so if started later it also ends later: a hide begun at 0 s ends
// at 0.15 s, an unhide begun at 0.05 s ends at 0.2 s, and the weapon stays up.
engine::Routine weaponselector::unhidecurrentWeapon(int index) {
    co_await engine::WaitForSeconds(kPutAwaySeconds);
    currentWeapon = index;
    ShowWeaponObject(index, true);
    SendToWeapon(index, "doNormal");
}

engine::Routine weaponselector::selectWeapon(int index) {
    SendToWeapon(previousWeapon, "doRetract");
    co_await engine::WaitForSeconds(kBringUpSeconds);
    // Hiding comes before showing, so that an entry that is both the old and the new one ends up
    // active.
    ShowWeaponObject(previousWeapon, false);
    currentWeapon = index;
    ShowWeaponObject(index, true);
    SendToWeapon(index, "doNormal");
}

// Does nothing during quick melee, for the weapon already selected or with an empty store.
// Switching from 2 to 4, the first flip makes Update put 2 away; 0.1 s later the second flip
// starts the bring-up, which shows 4 after another 0.5 s.
engine::Routine weaponselector::SwitchWeapn(int id) {
    if (hasBat || id == weaponIndex || WeaponStore.empty()) co_return;
    Vendrel::UIController* ui = Vendrel::GameController::Display();
    if (playercontrol && playercontrol->IsAutoFire && ui) ui->OnAutoFireClick();
    inventoryOn = !inventoryOn;
    PlaySwitchToggle();
    co_await engine::WaitForSeconds(kSwitchSeconds);
    // Changed between the flips, so the put-away gets the old index and the bring-up the new one.
    // With six weapons, an id of 9 becomes 5.
    weaponIndex = std::clamp(id, 0, int(WeaponStore.size()) - 1);
    if (ui) ui->ChangeIcon(weaponIndex);
    inventoryOn = !inventoryOn;
    PlaySwitchToggle();
}

void weaponselector::NextWeapon() {
    const float now = engine::GetTime().Seconds();
    if (now <= tempWaitTime || UnlockedWeapons.empty()) return;
    // tempId keeps its own place in the list, which other ways of switching do not move. From its
    // initial 0, the list 2, 4, 3 yields 4, then 3, then 2.
    tempId = (tempId + 1) % int(UnlockedWeapons.size());
    StartRoutine(SwitchWeapn(UnlockedWeapons[tempId]));
    tempWaitTime = now + kNextWeaponPause;
}

void weaponselector::OnInventoryClick(InventoryType type, float /*ammount*/) {
    for (const Weapon& weapon : WeaponStore)
        if (weapon.type == type) {
            StartRoutine(SwitchWeapn(weapon.Index));
            return;
        }
}

void weaponselector::OnBatButtonClick() {
    if (!hasBat) StartRoutine(QuickMelee());
}

void weaponselector::OnKnifeButtonClick() { OnBatButtonClick(); }

// Entry 0 is selected after about 0.1 s and brought up at about 0.6 s; fire1 is held from 0.1 s to
// 1.1 s, and the way back starts at about 2.1 s.
engine::Routine weaponselector::QuickMelee() {
    const int remembered = weaponIndex;
    StartRoutine(SwitchWeapn(0));
    // Set after starting the first switch and cleared before the second, because SwitchWeapn
    // refuses to run while it is set. If entry 0 is already selected, both switches do nothing and
    // the wait below ends without a change.
    hasBat = true;
    co_await engine::WaitUntil([this] { return weaponIndex == 0; });
    Vendrel::GameController* gc = Vendrel::GameController::Instance();
    if (gc) gc->playerSettings->fire1 = true;
    co_await engine::WaitForSeconds(kMeleeSeconds);
    if (gc) gc->playerSettings->fire1 = false;
    co_await engine::WaitForSeconds(kMeleeSeconds);
    hasBat = false;
    StartRoutine(SwitchWeapn(remembered));
}

void weaponselector::PickAmmo(int weaponNumber, int amountAmmo) {
    if (weaponNumber < 0 || weaponNumber >= int(WeaponStore.size())) return;
    Weapon& weapon = WeaponStore[weaponNumber];
    weapon.ammo += amountAmmo;
    // The message carries the new total, not the amount: 30 plus 10 sends 40. For a weapon not
    // shown, only the stored reserve grows.
    if (weaponNumber == currentWeapon && weapon.transform)
        weapon.transform->gameObject()->SendMessage("pickAmmo", weapon.ammo);
}

void weaponselector::InitCurrentWeaponAmmo(int amountAmmo) {
    if (!WeaponStore.empty()) WeaponStore[currentWeapon].ammo += amountAmmo;
}

// Replaces the reserve, whereas InitCurrentWeaponAmmo adds to it: from 30, passing 10 gives 10
// here and 40 there.
void weaponselector::UpdateCurrentWeaponAmmo(int amountAmmo) {
    if (!WeaponStore.empty()) WeaponStore[currentWeapon].ammo = amountAmmo;
}

void weaponselector::showAIM(bool show) {
    if (AIM) AIM->SetActive(show);
}

void weaponselector::playSwithSound() {
    if (!myaudioSource || !switchsound) return;
    const Vendrel::SoundController* sound = Vendrel::SoundController::Instance();
    myaudioSource->PlayOneShot(switchsound, sound ? sound->soundVolume : 1.0f);
}

void weaponselector::PlaySwitchToggle() {
    if (!myaudio || !switchsound) return;
    myaudio->Clip(switchsound);
    myaudio->Play();
}

// An index outside the store or an entry without an object is ignored, so the routines can pass
// their indices unchecked.
void weaponselector::ShowWeaponObject(int index, bool shown) {
    if (index < 0 || index >= int(WeaponStore.size())) return;
    if (engine::Transform* t = WeaponStore[index].transform.Get()) t->gameObject()->SetActive(shown);
}

void weaponselector::SendToWeapon(int index, std::string_view message) {
    if (index < 0 || index >= int(WeaponStore.size())) return;
    if (engine::Transform* t = WeaponStore[index].transform.Get()) t->gameObject()->SendMessage(message);
}
