#pragma once
// One card of the loot-box screen: a day card (its title, "Day n" and the
// day's icon), a teaser of an inventory item, or a card dealt from the box
// (an item's name, "‹amountTitle› : ‹portion›" and icon). The screen credits
// a box's cards itself, in one commit; a card only shows what it holds.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/inventory/Details.h"

namespace Vendrel::Inventory {

class LootsStore;

class LootsItem : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;

    // Shows the record of `type`; a type without a record leaves the card blank.
    void ShowDetail(Enum::InventoryType type);
    void ShowDetail(const std::string& title, const std::string& description, engine::Sprite* icon);
    // The card's gathering animation, once the box's contents are credited.
    void OnButtonClick();
    // Shows the "collected" mark.
    void Collected();
    // A day card: a tap asks `store` to show day `dayNo`.
    void BindDay(LootsStore* store, int dayNo);

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Amount;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> collect;
    Details* ivDetail = nullptr;  // a record of the inventory asset, when the card shows an item

private:
    void OnClicked();

    engine::Ref<LootsStore> store_;
    int dayNo_ = 0;
};

}  // namespace Vendrel::Inventory
