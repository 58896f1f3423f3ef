#include "game/inventory/InventorySystem.h"

namespace Vendrel::Inventory {

void InventorySystem::ResetStatics() {
    ItemPick.Clear();
    ItemUse.Clear();
    ItemPurchase.Clear();
}

void InventorySystem::OnInventoryItemPick(Enum::InventoryType type, float amount) { ItemPick.Raise(type, amount); }

void InventorySystem::OnInventoryItemUse(Enum::InventoryType type, float amount) { ItemUse.Raise(type, amount); }

void InventorySystem::OnInventoryPurchase(Enum::InventoryType type, float amount) { ItemPurchase.Raise(type, amount); }

}  // namespace Vendrel::Inventory
