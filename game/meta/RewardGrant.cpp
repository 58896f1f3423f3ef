/*
 * Changes an item's inventory record for a reward. Both grants look the record up first, so a type
 * without one logs a warning, changes nothing and returns false.
 */
#include "game/meta/RewardGrant.h"

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"

namespace Vendrel::Rewards {

namespace {
Inventory::Details* Record(Enum::InventoryType type) {
    Generic* generic = Generic::Instance();
    Inventory::Details* d = generic && generic->ivDetail ? generic->ivDetail->getCurrentDetail(type) : nullptr;
    if (!d) engine::Log().Warning("no inventory item {} to reward", engine::EnumToString(type));
    return d;
}
}  // namespace

bool AddAmount(Enum::InventoryType type, int amount) {
    Inventory::Details* d = Record(type);
    if (!d) return false;
    // A record was found through Generic and its ivDetail, so neither needs a null test here.
    Generic::Instance()->ivDetail->Grant(type, amount);
    return true;
}

bool MarkPurchased(Enum::InventoryType type) {
    Inventory::Details* d = Record(type);
    if (!d) return false;
    d->Purchased();
    return true;
}

}  // namespace Vendrel::Rewards
