#pragma once
// On the player in a mission: logs every item use, and holds the drink the
// player's animation shows while a consumable is taken.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/data/Enums.h"

namespace Vendrel::Inventory {

class PlayerInventoryAction : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // The inventory's item-use handler.
    void InventoryAction(Enum::InventoryType type, float amout);
    // For the player's animation events.
    void OnPlayerDrinkModel(bool isActive);

    engine::Ref<engine::GameObject> drinkModel;
};

}  // namespace Vendrel::Inventory
