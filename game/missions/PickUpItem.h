#pragma once
// A crate, bag or mystery box on the ground that offers inventory items. While
// the player stands in its trigger, the inventory shows one pick entry per
// item; each item the player takes leaves the crate (the inventory itself adds
// it to the player's items), and the crate goes 1 s after its last item.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "game/data/Enums.h"

namespace Vendrel::Inventory {

class PickUpItem : public engine::Component {
public:
    enum class ModelType : int { Box = 0, Bag = 1, MysteryBox = 2, None = 3 };

    void Reflect(engine::Reflector& r) override;
    // Snaps to the ground below and shows its model.
    void OnEnable() override;
    void OnDisable() override;

    void CreatList();
    void PickUpItemUI(bool isActive);
    // Handler of the inventory's item-picked event while the player is inside.
    void Picked(Enum::InventoryType type, float ammount);
    void SetPickUpItem(const std::vector<Enum::InventoryType>& inventoryList, ModelType _modelType);

    bool IsPicked = false;
    ModelType modelType = ModelType::Box;
    std::vector<engine::Ref<engine::GameObject>> models;
    engine::Ref<engine::GameObject> particle;
    std::vector<Enum::InventoryType> pickUpItems;
    std::vector<engine::Ref<engine::GameObject>> pickUpList;
    bool isCreated = false;

private:
    engine::Routine PickEffect();
    engine::RoutineHandle effect_;
};

}  // namespace Vendrel::Inventory

template <>
struct engine::EnumNames<Vendrel::Inventory::PickUpItem::ModelType> {
    using E = Vendrel::Inventory::PickUpItem::ModelType;
    static constexpr EnumName<E> names[] = {
        {"Box", E::Box}, {"Bag", E::Bag}, {"MysteryBox", E::MysteryBox}, {"None", E::None}};
};
