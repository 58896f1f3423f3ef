/*
 * Offers one upgrade of an owned weapon for cash, at most one sale per configured entry.
 * CheckUpgrade chooses entry, weapon and upgrade and opens the popup only if the cash covers the
 * price; both buttons end in Hide, which hands control back to the main menu. The choice is kept
 * in three raw pointers that ShowText reads unchecked, so they must be set first and the lists
 * behind them must not be resized meanwhile.
 */
#include "game/inventory/MissionUpgradeInventory.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"
#include "game/missions/SoundController.h"

namespace Vendrel::Inventory {


std::string MissionUpgradeInventory::UpgardeInventory::Key() const {
    // Mission 5 with Damage gives "Mission5Damage". Entries that share mission and upgrade type
    // share the mark too, and a changed format would lose the marks already saved.
    return "Mission" + std::to_string(missionNo) + engine::EnumToString(UpgradeType);
}

bool MissionUpgradeInventory::UpgardeInventory::IsUpgrade() const { return engine::Prefs().GetInt(Key(), 0) != 0; }

void MissionUpgradeInventory::UpgardeInventory::IsUpgrade(bool value) { engine::Prefs().SetInt(Key(), value ? 1 : 0); }

Details* MissionUpgradeInventory::UpgardeInventory::GetLatestIV() {
    Generic* generic = Generic::Instance();
    if (!generic || !generic->ivDetail) return nullptr;
    Details* latest = nullptr;
    // There is no early exit, so the last match wins: with owned weapons at positions 0 and 4 the
    // result is the one at 4. The order of ivList therefore decides which weapon is offered.
    for (Details& d : generic->ivDetail->ivList)
        if (d.purchased && d.uiGroup != Enum::InventoryGroup::Health && d.uiGroup != Enum::InventoryGroup::Gift)
            latest = &d;
    return latest;
}

void MissionUpgradeInventory::UpgardeInventory::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("missionNo", missionNo);
    r.Field("UpgradeType", UpgradeType);
}

void MissionUpgradeInventory::Reflect(engine::Reflector& r) {
    r.Field("upgradeList", upgradeList);
    r.Field("name", name);
    r.Field("detail", detail);
    r.Field("price", price);
    r.Field("amountTitle", amountTitle);
    r.Field("amount", amount);
    r.Field("icon", icon);
    r.Method("OnUpgradeButton", &MissionUpgradeInventory::OnUpgradeButton);
    r.Method("OnCloseButton", &MissionUpgradeInventory::OnCloseButton);
}

bool MissionUpgradeInventory::CheckUpgrade() {
    Generic* generic = Generic::Instance();
    if (!generic) return false;
    const int unlocked = generic->GetUnlockMission();
    // With mission 7 unlocked, entries for 3 and 7 are both due, and the one listed first is
    // taken. An entry skipped for lack of cash thus stays due in later missions.
    auto entry = std::find_if(upgradeList.begin(), upgradeList.end(), [unlocked](const UpgardeInventory& e) {
        return e.missionNo <= unlocked && !e.IsUpgrade();
    });
    if (entry == upgradeList.end()) return false;
    // The first due entry decides; later ones wait for the next menu start.
    currentInventory = &*entry;
    currentDetail = UpgardeInventory::GetLatestIV();
    upgrade = currentDetail ? currentDetail->getUpgrade(entry->UpgradeType) : nullptr;
    // The null test must come before the price is read. With 400 cash and a price of 500 nothing
    // is shown, even if a later entry would be affordable.
    if (!upgrade || generic->Cash() < upgrade->getUpgradePrice()) {
        upgrade = nullptr;
        return false;
    }
    gameObject()->SetActive(true);
    ShowText();
    return true;
}

void MissionUpgradeInventory::ShowText() {
    engine::SetText(name, currentInventory->name);
    engine::SetText(detail, "Upgarde your Weapon To Complete Next Mission");
    engine::SetText(price, std::to_string(upgrade->getUpgradePrice()));
    engine::SetText(amountTitle, currentDetail->name);
    engine::SetText(amount, fmt::format("{:02}", upgrade->Value()));
    if (icon) icon->Sprite(currentDetail->ivSprite.Get());
    if (SoundController* sounds = SoundController::Instance()) {
        sounds->PlaySound(SoundController::SoundType::PopUp);
        sounds->PlaySound(SoundController::SoundType::PopUp);
    }
}

void MissionUpgradeInventory::OnUpgradeButton() {
    Generic* generic = Generic::Instance();
    if (upgrade && currentInventory && generic) {
        {
            // The debit, the new level and the taken mark land together.
            engine::PrefStore::Transaction buy(engine::Prefs());
            // Taken before the level goes up, so the debit can't pick up the price of the level
            // after it.
            const int cost = upgrade->getUpgradePrice();
            // Checked again at the tap, since the cash may have changed while the popup was open.
            // With too little, nothing is written and the entry stays untaken.
            if (generic->Cash() >= cost) {
                currentInventory->IsUpgrade(true);
                generic->Cash(-cost);
                upgrade->Value(0.0f);
            }
        }
        if (MainMenuController* menu = MainMenuController::Instance()) menu->showSpendCurrencyParticles();
    }
    Hide();
}

void MissionUpgradeInventory::OnCloseButton() { Hide(); }

// The claim offer, if one is due, comes after this one.
void MissionUpgradeInventory::Hide() {
    // With the choice cleared, a further tap on the upgrade button buys nothing.
    upgrade = nullptr;
    currentInventory = nullptr;
    gameObject()->SetActive(false);
    // Comes last because the menu may open its next popup from this call, when this one is already
    // closed.
    if (MainMenuController* menu = MainMenuController::Instance()) menu->OnUpgradeOfferClosed();
}

}  // namespace Vendrel::Inventory
