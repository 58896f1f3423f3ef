#pragma once
// One item entry: a tab entry of the mission inventory panel, a quick slot or
// a crate's pickup entry (the scene binds the matching tap: Select or Use on a
// panel entry, QuickUse on a quick slot, Add on a pickup entry). Draws the
// record it shows and asks the inventory system to act on it.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/inventory/Details.h"

namespace Vendrel::Inventory {

class InventoryItem : public engine::Component {
public:
    struct ItemDetail {
        engine::Ref<engine::Text> titleText;
        engine::Ref<engine::Text> ammountText;
        engine::Ref<engine::Text> ammountTitleText;
        engine::Ref<engine::Image> iconImage;
        Details* detail = nullptr;  // a record of the inventory asset, which outlives every entry
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;

    void SetDetail(Details* details);
    // Redraws; an owned item's entry is drawn in full colour.
    void UpdateDetail();
    void SetPickDetail(Details* details);

    [[nodiscard]] Enum::InventoryType getType() const;
    [[nodiscard]] Details* getDetail() const { return itemDetail.detail; }
    [[nodiscard]] bool IsPurchased() const;
    [[nodiscard]] bool isReuse() const;
    [[nodiscard]] bool isDirectApply() const;
    [[nodiscard]] int getTotalAmount() const;
    [[nodiscard]] bool IsAvailable() const;
    // One portion, or what is left when that is less.
    [[nodiscard]] int getUseAmount() const;
    [[nodiscard]] engine::Text* GetAmountText() const { return itemDetail.ammountText.Get(); }
    [[nodiscard]] engine::Text* GetAmountTitleText() const { return itemDetail.ammountTitleText.Get(); }

    void Use();
    void QuickUse();
    void Select();
    void Add();

    ItemDetail itemDetail;

private:
    void Draw();
    void OfferInstantPurchase() const;
};

}  // namespace Vendrel::Inventory
