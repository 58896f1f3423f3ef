#pragma once
// Puts used consumables into effect on the player, beside the player
// controller: a health kit heals, a shield item arms or tops up the shield,
// and the amount used is taken off the item's stored amount at once. Weapons
// are the weapon selector's; grenades are counted by the selector straight
// from the inventory's grenade item.
#include "engine/core/Component.h"
#include "game/data/Enums.h"

class playercontroller;

namespace Vendrel::Player {

class ConsumableUse : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Handler of the inventory's item-use event.
    void OnItemUse(Enum::InventoryType type, float amount);

private:
    engine::Ref<playercontroller> player_;
};

}  // namespace Vendrel::Player
