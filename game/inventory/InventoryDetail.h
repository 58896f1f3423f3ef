#pragma once
// The inventory data asset: one Details per item type, holding the live state
// of every item for the whole run. Load() at start-up and Save() on the way
// out (and whenever the app leaves the foreground) carry purchase flags and
// amounts through the preference store.
#include <vector>

#include "engine/core/Object.h"
#include "game/inventory/Details.h"

namespace Vendrel::Inventory {

class InventoryDetail : public engine::Object {
public:
    std::vector<Details> ivList;

    void Reflect(engine::Reflector& r) override;

    // The first record of that type, or null.
    [[nodiscard]] Details* getCurrentDetail(Enum::InventoryType type);
    // Adds to the item's amount and marks it picked; no record, no effect.
    void PickItem(Enum::InventoryType type, int amount);
    // A reward of `amount` of the item: added and stored (PickItem, then the
    // record's Save); cash goes to the wallet as well, as a cash pickup does.
    // A grant that spans several items calls it inside one preference
    // transaction.
    void Grant(Enum::InventoryType type, int amount);
    // Only the item's panel entry reacts to a use; the amount is not lowered here.
    void UseItem(Enum::InventoryType type, int amount);

    // Per record, with P = the type's member name and A = name followed by
    // amountTitle: a stored P gives the purchase flag and A defaults to one
    // portion; without P the item is owned when IsDefault and A defaults to
    // the configured amount, or 0 in the Pistol group. Save writes what each
    // record holds, every record as one commit, so a crash keeps the old
    // inventory or the new one.
    void Load();
    void Save();
};

}  // namespace Vendrel::Inventory
