#pragma once
// The details panel of the mission inventory: the chosen item with its upgrade
// bars, a button that equips or uses it, one that offers it for videos, and
// one that buys it with cash once the player has declined the video offer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/inventory/Details.h"

namespace Vendrel::Inventory {

class InventoryUpgrade;

class InventorySelected : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;

    void SetDetail();
    void Select(Details* details);
    // The select button: equips the item with its whole amount and closes the panel.
    void Select();
    void Buy();
    void BuyWithCash();
    void BuyCashButton(bool isActive);

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> amountName;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::GameObject> selectedText;
    std::vector<engine::Ref<InventoryUpgrade>> upgradeList;
    Details* itemDetail = nullptr;  // a record of the inventory asset
    engine::Ref<engine::Button> buyCashButton;
    engine::Ref<engine::Text> buyCashText;
};

}  // namespace Vendrel::Inventory
