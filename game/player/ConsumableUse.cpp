/*
 * Listens to the inventory's item-use event while enabled, turns a health or shield use into a
 * call on the player controller, and only then takes the used amount off the stored item, saves it
 * and redraws it.
 */
#include "game/player/ConsumableUse.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventorySystem.h"
#include "game/player/playercontroller.h"

namespace Vendrel::Player {

using Enum::InventoryType;
using Inventory::InventorySystem;

void ConsumableUse::Awake() { player_ = GetComponent<playercontroller>(); }

void ConsumableUse::OnEnable() { InventorySystem::ItemUse.Add(this, &ConsumableUse::OnItemUse); }

void ConsumableUse::OnDisable() { InventorySystem::ItemUse.Remove(this, &ConsumableUse::OnItemUse); }

void ConsumableUse::OnItemUse(InventoryType type, float amount) {
    if ((type != InventoryType::Health && type != InventoryType::Shield) || amount <= 0.0f || !player_) return;
    Generic* wallet = Generic::Instance();
    Inventory::Details* item = wallet && wallet->ivDetail ? wallet->ivDetail->getCurrentDetail(type) : nullptr;
    if (!item) return;
    // The cast drops fractions and the stock caps the result: 2.7 requested with 5 in stock uses
    // 2, with 1 in stock uses 1, and 0.5 uses nothing.
    const int used = std::min(int(amount), item->amount);
    if (used <= 0) return;
    if (type == InventoryType::Health) {
        // SetHealth returns no result and leaves hitpoints untouched at the maximum, so comparing
        // them before and after is how a refused kit is noticed.
        const float before = player_->hitpoints;
        player_->SetHealth(float(used));
        if (player_->hitpoints == before) return;  // full health: the kit is kept
    } else {
        player_->SetPlayerShield(float(used));
    }
    item->amount -= used;
    item->Save();
    if (InventorySystem* inventory = InventorySystem::Instance()) inventory->RedrawItem(type);
}

}  // namespace Vendrel::Player
