#pragma once
// The inventory of a mission run. For now only its events: other parts learn
// through them that an item was picked up, used or bought. Handlers take the
// item's type and an amount and are called in the order they were added.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/data/Enums.h"

namespace Vendrel::Inventory {

class InventorySystem : public engine::Component {
public:
    static inline engine::Event<Enum::InventoryType, float> ItemPick;
    static inline engine::Event<Enum::InventoryType, float> ItemUse;
    static inline engine::Event<Enum::InventoryType, float> ItemPurchase;

    static void ResetStatics();

    static void OnInventoryItemPick(Enum::InventoryType type, float amount);
    static void OnInventoryItemUse(Enum::InventoryType type, float amount);
    static void OnInventoryPurchase(Enum::InventoryType type, float amount);
};

}  // namespace Vendrel::Inventory
