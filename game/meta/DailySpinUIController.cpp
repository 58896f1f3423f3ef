/*
 * Runs the spin screen: checks that a spin may start, has the wheel draw a prize, then charges and
 * pays before the arrow has finished. The drawn id in refBonus ties the steps together, for the
 * payment, the pop-up and a spin interrupted by leaving the screen. Money and items move only in
 * ButtonPressed; the pop-up merely reports them, so showing it again pays nothing twice.
 */
#include "game/meta/DailySpinUIController.h"

#include <array>

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/DailyBonusController.h"
#include "game/meta/DailySpinManager.h"
#include "game/meta/RewardGrant.h"

namespace Vendrel {

namespace {
using I = Enum::InventoryType;
// Every slot of the wheel pays something the player can use.
constexpr std::array<DailySpinUIController::Prize, 8> kPrizes{{
    {1, "you have got 100 cash", I::Cash, 100},
    {2, "You have got 500 cash", I::Cash, 500},
    {3, "You have got 1 (One) Explosive Grenade", I::Grenade, 1},
    {4, "You have got 2 (Two) Health kits", I::Health, 40},
    {5, "You have got 1 (One) Armor Shield", I::Shield, 20},
    {6, "You have got 1 (One) Health kit", I::Health, 20},
    {7, "You have got 3 (Three) Explosive Grenades", I::Grenade, 3},
    {8, "You have got 20 ammo of Pistol", I::Pistol, 20},
}};
}  // namespace

// Matches the id, not the position, as ids start at 1: 4 finds the two health kits, worth 40. An
// unknown id gives null, and Credit then pays nothing.
const DailySpinUIController::Prize* DailySpinUIController::Find(int id) {
    for (const Prize& p : kPrizes)
        if (p.id == id) return &p;
    return nullptr;
}

void DailySpinUIController::Reflect(engine::Reflector& r) {
    r.Field("refBonus", refBonus);
    r.Field("playBtn", playBtn);
    r.Field("buyspinBtn", buyspinBtn);
    r.Field("rewardPanel", rewardPanel);
    r.Field("rewardText", rewardText);
    r.Method("ButtonPressed", &DailySpinUIController::ButtonPressed);
    r.Method("rewardOK", &DailySpinUIController::rewardOK);
}

void DailySpinUIController::Awake() {
    if (!manager) manager = engine::FindObjectOfType<DailySpinManager>();
}

void DailySpinUIController::OnEnable() {
    SetButtons(manager && manager->isSpinAvailable, true);
    // Left mid-spin: the prize was paid when the spin began; show it now.
    if (refBonus && refBonus->Settle()) showRewardPopUp(refBonus->id);
}

void DailySpinUIController::OnDisable() {
    // The cash shown held back a paid spin's prize until the arrow stopped.
    if (MainMenuController* menu = MainMenuController::Instance()) menu->UpdateCash();
}

void DailySpinUIController::SetButtons(bool play, bool buy) {
    if (playBtn) playBtn->Interactable(play);
    if (buyspinBtn) buyspinBtn->Interactable(buy);
}

void DailySpinUIController::ButtonPressed(const std::string& action) {
    // While the arrow turns, a second press would overwrite the drawn id before its prize was
    // shown.
    if (!refBonus || refBonus->Spinning()) return;
    MainMenuController* menu = MainMenuController::Instance();
    if (action == "Play") {
        if (!manager || !manager->isSpinAvailable) return;
        SetButtons(false, false);
        if (!refBonus->ChoiceRandom(true)) return;  // the buttons stay off until the screen opens again
        // Using up the free spin and paying its prize share one transaction, so neither can be
        // stored without the other.
        engine::PrefStore::Transaction spin(engine::Prefs());
        manager->UpdateNextDay();
        Credit(refBonus->id);
    } else if (action == "buySpin") {
        Generic* wallet = Generic::Instance();
        if (!wallet) return;
        // Exactly 200 cash is enough. The check comes before the draw, so a player short of cash
        // never sets the arrow going.
        if (wallet->Cash() < kSpinPrice) {
            if (menu) menu->OnStoreButtonClick();
            return;
        }
        // Drawn before anything is charged: when no prize can be drawn, the cash and the buttons
        // stay as they were.
        if (!refBonus->ChoiceRandom(false)) return;
        SetButtons(false, false);
        {
            engine::PrefStore::Transaction spin(engine::Prefs());
            wallet->Cash(-kSpinPrice);
            Credit(refBonus->id);
        }
        // A cash prize shows when the arrow stops; the price shows now.
        const Prize* prize = Find(refBonus->id);
        // With 250 cash and the 500 prize the wallet already holds 550, and showing that now would
        // give the result away. With a grenade the menu drops to 50 at once.
        if (menu && !(prize && prize->item == I::Cash)) menu->UpdateCash();
    }
}

void DailySpinUIController::Credit(int id) {
    const Prize* prize = Find(id);
    if (!prize) return;
    if (prize->item == I::Cash) {
        if (Generic* wallet = Generic::Instance()) wallet->Cash(prize->amount);
    } else {
        Rewards::AddAmount(prize->item, prize->amount);
    }
}

// The free spin was used up when it began; `val` only says which kind it was.
void DailySpinUIController::spinComplete(int choice, bool /*val*/) {
    // After a free spin isSpinAvailable is already false, so just the paid button comes back;
    // after a paid spin an unused free spin is offered again.
    SetButtons(manager && manager->isSpinAvailable, true);
    showRewardPopUp(choice);
}

void DailySpinUIController::showRewardPopUp(int id) {
    // The text goes in first because the event below reads it back from the label.
    if (const Prize* prize = Find(id); prize && rewardText) rewardText->Value(prize->text);
    if (MainMenuController* menu = MainMenuController::Instance()) menu->UpdateCash();
    if (AdsManager* ads = AdsManager::Instance())
        ads->SetEvent("Spin the Wheel :" + (rewardText ? rewardText->Value() : std::string()));
    if (rewardPanel) rewardPanel->SetActive(true);
}

void DailySpinUIController::rewardOK() {
    if (rewardPanel) rewardPanel->SetActive(false);
}

}  // namespace Vendrel
