#pragma once
// One upgrade bar: the upgrade's name, its value as text and as a fill of
// value / 100. In the main menu its button sells the next level for cash
// through the menu's message box.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/GameBox.h"
#include "game/inventory/Details.h"

namespace Vendrel::Store {
class StoreItem;
}

namespace Vendrel::Inventory {

class InventoryUpgrade : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;

    void SetItem(Details::Upgrade* upgrade, Enum::InventoryType type, Store::StoreItem* card);
    void SetItem(Details::Upgrade* upgrade);
    void SetDetail();
    // In the main menu: offers the next level for cash in the menu's message box.
    void OnItemClick();
    void GameBox_PositiveClick();
    void GameBox_NegativeClick();
    void GameBox_ExitClick();

    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Text> _TiteText;
    engine::Ref<engine::Text> _ValueText;
    engine::Ref<engine::Image> _Filler;
    Details::Upgrade* upgradeItem = nullptr;  // owned by a record of the inventory asset
    Enum::InventoryType ivType = Enum::InventoryType::None;
    engine::Ref<Store::StoreItem> storeItem;
    GameBox::Parameters parameters;

private:
    [[nodiscard]] static GameBox* MenuBox();
};

}  // namespace Vendrel::Inventory
