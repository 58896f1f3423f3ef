/*
 * Offers a list of inventory types and shrinks it as the player takes them. PickUpItemUI builds
 * the pick entries through CreatList, shows or hides them and listens to the inventory's static
 * event only while active. Each matching event reaches Picked, which drops the item with its entry
 * and starts PickEffect; that routine switches the crate off once the list is empty. pickUpItems
 * and pickUpList are parallel, so an index in one means the same item in the other.
 */
#include "game/missions/PickUpItem.h"

#include <algorithm>

#include "engine/core/Api.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/Waits.h"
#include "game/inventory/InventorySystem.h"

namespace Vendrel::Inventory {

namespace {

constexpr float kGroundProbe = 5.0f;

}  // namespace

void PickUpItem::Reflect(engine::Reflector& r) {
    r.Field("modelType", modelType);
    r.Field("models", models);
    r.Field("particle", particle);
    r.Field("pickUpItems", pickUpItems);
}

// The ray runs along the crate's own down direction, but only the height of the hit is used, so x
// and z stay as placed. Without a hit within 5 units the position is left alone. Triggers are
// ignored, otherwise a trigger volume could pass for ground.
void PickUpItem::OnEnable() {
    engine::Transform& self = *transform();
    engine::RaycastHit hit;
    if (engine::Rt().Get<engine::PhysicsWorld>().Raycast(self.Position(), -self.Up(), hit, kGroundProbe,
                                                          engine::kAllLayers, engine::QueryTriggers::Ignore)) {
        engine::Vec3 p = self.Position();
        p.y = hit.point.y;
        self.Position(p);
    }
    for (const auto& model : models)
        if (model) model->SetActive(false);
    // The enumeration value is the index into models. None is 3, so with three models it falls
    // outside the list and no model is shown; a negative value turns into a huge index and fails
    // the same check.
    const auto index = std::size_t(modelType);
    if (index < models.size() && models[index]) models[index]->SetActive(true);
}

void PickUpItem::OnDisable() {
    // The item-picked event is static: a crate never stays on it once gone.
    InventorySystem::ItemPick.Remove(this, &PickUpItem::Picked);
}

void PickUpItem::CreatList() {
    if (isCreated) return;
    pickUpList.clear();
    if (InventorySystem* inventory = InventorySystem::Instance())
        for (Enum::InventoryType type : pickUpItems) pickUpList.emplace_back(inventory->getPickItem(type));
    isCreated = true;
}

// Removing the handler before adding it keeps a repeated call with true from subscribing twice,
// which would take two items for one pick.
void PickUpItem::PickUpItemUI(bool isActive) {
    IsPicked = isActive;
    CreatList();
    for (const auto& entry : pickUpList)
        if (entry) entry->SetActive(isActive);
    InventorySystem::ItemPick.Remove(this, &PickUpItem::Picked);
    if (isActive) InventorySystem::ItemPick.Add(this, &PickUpItem::Picked);
}

// Types the crate does not hold are ignored. Only the first match goes: with {A, B, A}, picking A
// erases index 0 from both lists and leaves {B, A}.
void PickUpItem::Picked(Enum::InventoryType type, float /*ammount*/) {
    const auto at = std::find(pickUpItems.begin(), pickUpItems.end(), type);
    if (at == pickUpItems.end()) return;
    const auto index = at - pickUpItems.begin();
    pickUpItems.erase(at);
    if (index < std::ptrdiff_t(pickUpList.size())) pickUpList.erase(pickUpList.begin() + index);
    // Restarting the effect gives the newest pick its full second of particles; the older routine
    // would otherwise switch them off early.
    StopRoutine(effect_);
    effect_ = StartRoutine(PickEffect());
}

engine::Routine PickUpItem::PickEffect() {
    if (particle) particle->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    if (particle) particle->SetActive(false);
    // Tested after the wait, so items taken during that second count. Clearing isCreated lets
    // CreatList build new entries when the crate is used again.
    if (!pickUpItems.empty()) co_return;
    isCreated = false;
    gameObject()->SetActive(false);
}

// The object is switched off and on around the change so that OnEnable runs again, snaps the crate
// to the ground and shows the new model. None asks for a random model.
void PickUpItem::SetPickUpItem(const std::vector<Enum::InventoryType>& inventoryList, ModelType _modelType) {
    IsPicked = false;
    gameObject()->SetActive(false);
    pickUpItems = inventoryList;
    modelType = _modelType != ModelType::None ? _modelType : ModelType(engine::Rand().Range(0, 3));
    gameObject()->SetActive(true);
}

}  // namespace Vendrel::Inventory
