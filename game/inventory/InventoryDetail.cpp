/*
 * Looks up, changes, loads and saves the records in ivList, and keeps the panel entry that shows a
 * record in step with it. Load fills the records from the preference store, PickItem changes them
 * in memory, and Grant or Save writes them back.
 */
#include "game/inventory/InventoryDetail.h"

#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryItem.h"

namespace Vendrel::Inventory {

namespace {

bool InPistolGroup(const Details& d) { return d.uiGroup == Enum::InventoryGroup::Pistol; }

}  // namespace

void InventoryDetail::Reflect(engine::Reflector& r) { r.Field("ivList", ivList); }

Details* InventoryDetail::getCurrentDetail(Enum::InventoryType type) {
    for (Details& d : ivList)
        if (d.type == type) return &d;
    return nullptr;
}

void InventoryDetail::PickItem(Enum::InventoryType type, int amount) {
    Details* d = getCurrentDetail(type);
    if (!d) return;
    d->picked = true;
    d->amount = engine::SaturatingAdd(d->amount, amount);
    // A record may have no entry; the amount has already been added by then, so only the drawing
    // is skipped.
    InventoryItem* entry = d->inventoryItem ? d->inventoryItem->GetComponent<InventoryItem>() : nullptr;
    if (!entry) return;
    if (auto* button = entry->GetComponent<engine::Button>()) {
        entry->gameObject()->SetActive(true);
        button->Interactable(true);
        entry->transform()->SetAsFirstSibling();
        if (auto* image = entry->GetComponent<engine::Image>()) image->Color({1.0f, 1.0f, 1.0f, 1.0f});
    }
    // Comes after the amount change, because SetDetail draws the numbers at once.
    entry->SetDetail(d);
}

void InventoryDetail::Grant(Enum::InventoryType type, int amount) {
    // Opened before anything changes, so the record's save and the wallet change belong to one
    // transaction.
    engine::PrefStore::Transaction grant(engine::Prefs());
    PickItem(type, amount);
    if (const Details* record = getCurrentDetail(type)) record->Save();
    if (type == Enum::InventoryType::Cash)
        if (Generic* wallet = Generic::Instance()) wallet->Cash(amount);
}

void InventoryDetail::UseItem(Enum::InventoryType type, int /*amount*/) {
    Details* d = getCurrentDetail(type);
    // The whole condition before the question mark guards the lookup, so a missing record or entry
    // does nothing.
    if (InventoryItem* entry = d && d->inventoryItem ? d->inventoryItem->GetComponent<InventoryItem>() : nullptr)
        entry->SetDetail(d);
}

void InventoryDetail::Load() {
    engine::PrefStore& prefs = engine::Prefs();
    for (Details& d : ivList) {
        const std::string purchaseKey = engine::EnumToString(d.type);
        int stored = 0;
        if (prefs.HasKey(purchaseKey)) {
            d.purchased = prefs.GetInt(purchaseKey) == 1;
            stored = prefs.GetInt(d.AmountKey(), d.pickAmount);
        } else {
            d.purchased = d.IsDefault;
            stored = prefs.GetInt(d.AmountKey(), InPistolGroup(d) ? 0 : d.amount);
        }
        d.amount = stored;
        // Picked is derived, not stored: an owned pistol with 0 rounds counts as picked, an
        // unowned item with amount 0 does not.
        d.picked = stored > 0 || d.purchased;
    }
}

void InventoryDetail::Save() {
    engine::PrefStore::Transaction save(engine::Prefs());
    for (const Details& d : ivList) d.Save();
}

}  // namespace Vendrel::Inventory
