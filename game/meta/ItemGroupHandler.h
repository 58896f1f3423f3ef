#pragma once
// One tab of the weapon store: the cards of one item group, the chosen item's
// details and preview, its upgrade bars, and the ways to buy it: cash for a
// weapon or for one portion of a consumable, or completed rewarded videos for
// a weapon. Video progress is kept per item (it survives leaving the store and
// restarts) and only completed videos count, up to the card's required number.
// Every purchase writes the item and its debit in one preference transaction.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"

namespace Vendrel::Inventory {
class InventoryUpgrade;
struct Details;
}

namespace Vendrel::Store {

class InventoryStore;
class StoreItem;

class ItemGroupHandler : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowItems();
    void OnSelectItem(StoreItem* card);
    void SelectedItemDetail();
    void ShowUpgradeItem();
    void NextItemScroll();
    void PrevItemScroll();
    void OnAddItemClick();
    void PurchaseViaCash();
    void PurchaseGunViaVideo();
    void OnPurchaseAction();
    void OnRewardedVideo(RewardVideoResults result, RewardType type, int amount);

    Enum::InventoryGroup ivGroup = Enum::InventoryGroup::Pistol;
    engine::Ref<InventoryStore> ivStore;
    int itemIndex = 0;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::Text> amountTitleText;
    engine::Ref<engine::Text> amounText;
    engine::Ref<engine::Text> addAmountText;
    engine::Ref<engine::Button> addItemButton;
    engine::Ref<engine::Text> cashPrice;  // its parent is the price panel
    engine::Ref<engine::Text> unlockAtLevel;
    engine::Ref<engine::Text> watchVideoLabel;
    engine::Ref<engine::GameObject> selectedText;
    engine::Ref<engine::Button> buyViaCash;
    engine::Ref<engine::Button> buyViaVideo;
    engine::Ref<engine::GameObject> itemTemplate;  // a StoreItem card
    engine::Ref<engine::Transform> canvasGroup;
    std::vector<engine::Ref<StoreItem>> Items;
    engine::Ref<StoreItem> currentItem;
    engine::Ref<engine::GameObject> currentModel;
    int ScrollIndex = 0;
    engine::Ref<engine::Scrollbar> scrollbar;
    std::vector<engine::Ref<Inventory::InventoryUpgrade>> ivUpgradeList;

private:
    // After any purchase: the wallet display and the tab's texts.
    void ShowSpend();
    void RefuseForCash();
    // Debits the current item's cash price and grants it in one commit;
    // refuses with the no-cash panel when the cash is short.
    void BuyWithCash(const std::function<void(Inventory::Details&)>& grant);
    void SelectAt(int index);

    engine::Ref<StoreItem> videoCard_;  // the card a video was asked for
};

}  // namespace Vendrel::Store
