/*
 * Logs item uses while enabled, and shows or hides a drink model on request. OnEnable and
 * OnDisable must stay paired on the same handler: the ItemUse event is static and outlives this
 * component, so a handler left behind could be called on a destroyed object.
 */
#include "game/inventory/PlayerInventoryAction.h"

#include "engine/core/Api.h"
#include "game/inventory/InventorySystem.h"

namespace Vendrel::Inventory {

void PlayerInventoryAction::Reflect(engine::Reflector& r) {
    r.Field("drinkModel", drinkModel);
    r.Method("OnPlayerDrinkModel", &PlayerInventoryAction::OnPlayerDrinkModel);
}

void PlayerInventoryAction::OnEnable() { InventorySystem::ItemUse.Add(this, &PlayerInventoryAction::InventoryAction); }

void PlayerInventoryAction::OnDisable() {
    InventorySystem::ItemUse.Remove(this, &PlayerInventoryAction::InventoryAction);
}

void PlayerInventoryAction::InventoryAction(Enum::InventoryType type, float amout) {
    engine::Log().Info("Action :{} / {}", engine::EnumToString(type), amout);
}

void PlayerInventoryAction::OnPlayerDrinkModel(bool isActive) {
    if (drinkModel) drinkModel->SetActive(isActive);
}

}  // namespace Vendrel::Inventory
