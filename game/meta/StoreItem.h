#pragma once
// One card of a weapon-store tab: the item's name and icon, lit while chosen.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/inventory/Details.h"

namespace Vendrel::Store {

class ItemGroupHandler;

class StoreItem : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;

    void SetData(ItemGroupHandler* tab, Inventory::Details* details);
    void UpdateDetail();
    void Selected(bool on);
    void OnItemClick();

    engine::Ref<ItemGroupHandler> groupHandler;
    Inventory::Details* myDetail = nullptr;  // a record of the inventory asset
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> selector;
    int requiredWatchVideos = 2;  // completed videos that buy the item
};

}  // namespace Vendrel::Store
