#include "game/inventory/InventoryDetail.h"

#include "engine/core/Api.h"

namespace Vendrel::Inventory {

namespace {

std::string AmountKey(const Details& d) { return d.name + d.amountTitle; }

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
    // Showing and redrawing the item's panel entry belongs to the inventory screens.
}

void InventoryDetail::UseItem(Enum::InventoryType /*type*/, int /*amount*/) {
    // Only the item's panel entry reacts (redrawn with the amount, at least 0);
    // the entries come with the inventory screens.
}

void InventoryDetail::Load() {
    engine::PrefStore& prefs = engine::Prefs();
    for (Details& d : ivList) {
        const std::string purchaseKey = engine::EnumToString(d.type);
        int stored = 0;
        if (prefs.HasKey(purchaseKey)) {
            d.purchased = prefs.GetInt(purchaseKey) == 1;
            stored = prefs.GetInt(AmountKey(d), d.pickAmount);
        } else {
            d.purchased = d.IsDefault;
            stored = prefs.GetInt(AmountKey(d), InPistolGroup(d) ? 0 : d.amount);
        }
        d.amount = stored;
        d.picked = stored > 0 || d.purchased;
    }
}

void InventoryDetail::Save() {
    engine::PrefStore& prefs = engine::Prefs();
    engine::PrefStore::Transaction save(prefs);
    for (const Details& d : ivList) {
        const std::string purchaseKey = engine::EnumToString(d.type);
        if (prefs.HasKey(purchaseKey)) {
            prefs.SetInt(purchaseKey, d.purchased || d.IsDefault ? 1 : 0);
            prefs.SetInt(AmountKey(d), d.amount);
        } else {
            prefs.SetInt(purchaseKey, d.IsDefault ? 1 : 0);
            prefs.SetInt(AmountKey(d), InPistolGroup(d) ? 0 : d.amount);
        }
    }
}

}  // namespace Vendrel::Inventory
