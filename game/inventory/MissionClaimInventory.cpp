/*
 * Gives a configured item away once through a popup and remembers the claim in the preferences.
 * CheckClaimInventory picks the entry, activates the popup and fills it from the item's record;
 * OnClaimButton then makes the item owned, stores the mark and closes. currentInventory carries
 * the choice between the two and points into claimInventories, so that vector must not be resized
 * while the popup is open.
 */
#include "game/inventory/MissionClaimInventory.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/missions/SoundController.h"

namespace Vendrel::Inventory {


// Item types end in digits ("Pistol2"), so ‹type›‹mission› alone could be a purchase flag.
std::string MissionClaimInventory::ClaimInventory::ClaimKey() const {
    // Pistol2 at mission 3 gives "ClaimPistol23". The key is saved data: with another format,
    // items already claimed would be offered again. Two entries with the same type and mission
    // share one mark.
    return "Claim" + engine::EnumToString(type) + std::to_string(missionNo);
}

bool MissionClaimInventory::ClaimInventory::Claimed() const { return engine::Prefs().GetInt(ClaimKey(), 0) != 0; }

void MissionClaimInventory::ClaimInventory::Claimed(bool value) {
    engine::Prefs().SetInt(ClaimKey(), value ? 1 : 0);
}

void MissionClaimInventory::ClaimInventory::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("missionNo", missionNo);
    r.Field("type", type);
}

void MissionClaimInventory::Reflect(engine::Reflector& r) {
    r.Field("claimInventories", claimInventories);
    r.Field("name", name);
    r.Field("detail", detail);
    r.Field("price", price);
    r.Field("amountTitle", amountTitle);
    r.Field("amount", amount);
    r.Field("icon", icon);
    r.Field("upgradeGroup", upgradeGroup);
    r.Field("upgradeTemplate", upgradeTemplate);
    r.Method("OnClaimButton", &MissionClaimInventory::OnClaimButton);
}

bool MissionClaimInventory::CheckClaimInventory() {
    Generic* generic = Generic::Instance();
    const int unlocked = generic ? generic->GetUnlockMission() : 1;
    for (ClaimInventory& entry : claimInventories) {
        // The mission must match exactly: an entry for mission 3 is offered while 3 is the
        // unlocked one and passed over once it is 4, claimed or not. The upgrade popup differs
        // here, as its entries stay due later on.
        if (entry.missionNo != unlocked || entry.Claimed()) continue;
        currentInventory = &entry;
        gameObject()->SetActive(true);
        ShowItem();
        return true;
    }
    return false;
}

void MissionClaimInventory::ShowItem() {
    Generic* generic = Generic::Instance();
    // Assigned even when the lookup fails, so that a claim can't grant the record of an earlier
    // popup.
    currentDetail = currentInventory && generic && generic->ivDetail
                        ? generic->ivDetail->getCurrentDetail(currentInventory->type)
                        : nullptr;
    if (!currentDetail) return;
    ShowText();
    ShowUpgradeItem();
}

void MissionClaimInventory::ShowText() {
    engine::SetText(name, currentDetail->name);
    engine::SetText(detail, currentDetail->weaponShortDetails);
    engine::SetText(price, std::to_string(currentDetail->priceInCash));  // shown only; a claim is free
    engine::SetText(amountTitle, currentDetail->amountTitle);
    engine::SetText(amount, fmt::format("{:02}", currentDetail->pickAmount));
    if (icon) icon->Sprite(currentDetail->ivSprite.Get());
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::PopUp);
}

void MissionClaimInventory::ShowUpgradeItem() {
    // Relies on ShowItem having found a record; currentDetail is not checked again here.
    if (!currentDetail->IsUpgrade || !upgradeTemplate) return;
    for (Details::Upgrade& u : currentDetail->upgradeList) {
        engine::GameObject* copy =
            engine::Instantiate(*upgradeTemplate->gameObject(), upgradeGroup ? upgradeGroup->transform() : nullptr);
        // Switched on explicitly, so the template itself can stay inactive in the scene.
        copy->SetActive(true);
        copy->transform()->LocalScale(engine::Vec3(1.0f));
        if (auto* bar = copy->GetComponent<InventoryUpgrade>()) bar->SetItem(currentDetail->getUpgrade(u.type));
    }
}

void MissionClaimInventory::OnClaimButton() {
    // A second tap finds currentInventory null and only closes the popup, so one offer grants its
    // item once.
    if (currentInventory) {
        // The item and the mark that it was claimed land together.
        engine::PrefStore::Transaction claim(engine::Prefs());
        if (currentDetail) currentDetail->Purchased();
        currentInventory->Claimed(true);
    }
    currentInventory = nullptr;
    gameObject()->SetActive(false);
}

}  // namespace Vendrel::Inventory
