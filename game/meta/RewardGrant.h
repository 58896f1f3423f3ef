#pragma once
// Daily rewards pay into the inventory records. Each call stores the record
// it changes; call it inside the preference transaction of the whole grant
// (with its "taken" keys), so a crash keeps all of it or none.
#include "game/data/Enums.h"

namespace Vendrel::Rewards {

// Adds to the item's amount and marks it picked. False when there is no such item.
bool AddAmount(Enum::InventoryType type, int amount);
// Owns the item for good, with one portion. False when there is no such item.
bool MarkPurchased(Enum::InventoryType type);

}  // namespace Vendrel::Rewards
