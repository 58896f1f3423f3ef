/*
 * Drives one store tab from its cards to its purchases. Start finds the owning store and clones a
 * card for each inventory record of the tab's group; selecting a card sets currentItem, swaps the
 * preview model and rewrites the texts and buttons from the record. Cash purchases share
 * BuyWithCash, which wraps grant and debit in one transaction and then refreshes the displays.
 * Video purchases are asynchronous: the card is remembered in videoCard_ until the result arrives,
 * because currentItem may have changed by then.
 */
#include "game/meta/ItemGroupHandler.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/ads/AdsManager.h"
#include "game/data/Generic.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventoryUpgrade.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/InventoryStore.h"
#include "game/meta/ItemModels.h"
#include "game/meta/StoreItem.h"
#include "game/missions/SoundController.h"
#include "game/missions/WeaponPurchaseTutorial.h"

namespace Vendrel::Store {

namespace {

// The reward type of the store's own video requests; no other requester asks for it.
constexpr RewardType kStoreVideo = RewardType::Coins;

}  // namespace

void ItemGroupHandler::Reflect(engine::Reflector& r) {
    r.Field("ivGroup", ivGroup);
    r.Field("itemIndex", itemIndex);
    r.Field("nameText", nameText);
    r.Field("detailText", detailText);
    r.Field("amountTitleText", amountTitleText);
    r.Field("amounText", amounText);
    r.Field("addAmountText", addAmountText);
    r.Field("addItemButton", addItemButton);
    r.Field("cashPrice", cashPrice);
    r.Field("unlockAtLevel", unlockAtLevel);
    r.Field("watchVideoLabel", watchVideoLabel);
    r.Field("selectedText", selectedText);
    r.Field("buyViaCash", buyViaCash);
    r.Field("buyViaVideo", buyViaVideo);
    r.Field("itemTemplate", itemTemplate);
    r.Field("canvasGroup", canvasGroup);
    r.Field("scrollbar", scrollbar);
    r.Field("ivUpgradeList", ivUpgradeList);
    r.Method("NextItemScroll", &ItemGroupHandler::NextItemScroll);
    r.Method("PrevItemScroll", &ItemGroupHandler::PrevItemScroll);
}

void ItemGroupHandler::Start() {
    if (buyViaCash) buyViaCash->OnClick().AddListener(this, &ItemGroupHandler::PurchaseViaCash);
    if (buyViaVideo) buyViaVideo->OnClick().AddListener(this, &ItemGroupHandler::PurchaseGunViaVideo);
    if (addItemButton) addItemButton->OnClick().AddListener(this, &ItemGroupHandler::OnAddItemClick);
    // The nearest ancestor with an InventoryStore wins. This has to come before ShowItems, which
    // gets the inventory through ivStore.
    for (engine::Transform* t = transform()->Parent(); t && !ivStore; t = t->Parent())
        ivStore = t->GetComponent<InventoryStore>();
    ShowItems();
}

// The preview model is switched together with its tab, so a hidden tab does not leave its model on
// view.
void ItemGroupHandler::OnEnable() { engine::SetActive(currentModel.Get(), true); }

void ItemGroupHandler::OnDisable() { engine::SetActive(currentModel.Get(), false); }

// A video may still be running when the tab is destroyed, so the static event must let go of this
// handler.
void ItemGroupHandler::OnDestroy() {
    AdsManager::OnRewardedVideoCallBack.Remove(this, &ItemGroupHandler::OnRewardedVideo);
}

void ItemGroupHandler::ShowItems() {
    const InventoryStore* store = ivStore.Get();
    Inventory::InventoryDetail* inventory = store ? store->inventory.Get() : nullptr;
    if (!inventory || !itemTemplate) return;
    for (Inventory::Details& d : inventory->ivList) {
        if (d.uiGroup != ivGroup) continue;
        engine::GameObject* copy = engine::Instantiate(*itemTemplate, canvasGroup.Get());
        copy->Name(d.name);
        auto* card = copy->GetComponent<StoreItem>();
        if (!card) continue;
        // The card is handed the address of the record inside ivList, not a copy, so that list
        // must not be reallocated while cards use it.
        card->SetData(this, &d);
        card->requiredWatchVideos = d.videoPrice;
        copy->transform()->LocalScale(engine::Vec3(1.0f));
        copy->SetActive(true);
        Items.emplace_back(card);
    }
    // The starting card comes from itemIndex; if that lies outside the list, nothing is selected.
    SelectAt(itemIndex);
}

// Selection goes through the card's OnItemClick instead of calling OnSelectItem directly. An index
// out of range or a card that is gone leaves the selection unchanged.
void ItemGroupHandler::SelectAt(int index) {
    if (index < 0 || index >= int(Items.size()) || !Items[index]) return;
    Items[index]->OnItemClick();
}

void ItemGroupHandler::OnSelectItem(StoreItem* card) {
    if (currentItem) currentItem->Selected(false);
    currentItem = card;
    if (ivStore && ivStore->itemModels && card && card->myDetail) {
        ItemModels& models = *ivStore->itemModels;
        // The tabs share one ItemModels. Handing it this tab's own model first makes GetModel hide
        // that one, whatever another tab showed last. GetModel returns its find still hidden, so
        // it is activated here; null means the type has no model.
        models.currentModel = currentModel;
        currentModel = models.GetModel(ivGroup, card->myDetail->type);
        engine::SetActive(currentModel.Get(), true);
    }
    SelectedItemDetail();
    // The scroll methods treat this as a position in Items, which relies on the cards' sibling
    // order matching the order of that list.
    if (card) ScrollIndex = card->transform()->SiblingIndex();
}

void ItemGroupHandler::SelectedItemDetail() {
    const StoreItem* card = currentItem.Get();
    Inventory::Details* d = card ? card->myDetail : nullptr;
    if (!d) return;
    if (nameText) nameText->Value(d->name);
    if (detailText) detailText->Value(d->weaponShortDetails);
    // The amount texts are filled only on a tab that has a price label.
    if (cashPrice) {
        if (amountTitleText) amountTitleText->Value(d->amountTitle);
        if (addAmountText) addAmountText->Value(fmt::format("{:02}", d->pickAmount));
        if (amounText) amounText->Value(fmt::format("{:02}", d->amount));
        cashPrice->Value(fmt::format("{}", d->priceInCash));
    }
    // The minimum keeps the label from running past its goal: 5 completed videos with 3 required
    // read 3/3.
    if (watchVideoLabel)
        watchVideoLabel->Value(fmt::format("Watch Video {}/{}", std::min(d->CompletedVideo(), card->requiredWatchVideos),
                                           card->requiredWatchVideos));
    engine::Transform* pricePanel = cashPrice ? cashPrice->transform()->Parent() : nullptr;
    if (pricePanel) pricePanel->gameObject()->SetActive(!d->purchased);
    // isReuse picks between two sets of buttons: true shows the cash and video buttons, false
    // shows the add button. The purchased check further down must come later, since it hides the
    // first set again for an owned item.
    engine::SetActive(buyViaCash.Get(), d->isReuse);
    engine::SetActive(buyViaVideo.Get(), d->isReuse);
    engine::SetActive(addItemButton.Get(), !d->isReuse);
    if (d->IsUnlockOnLevel) {
        // This writes to the record itself: once the item is purchased the flag goes false, which
        // also hides the unlock label below.
        d->IsUnlockOnLevel = !d->purchased;
        if (unlockAtLevel) unlockAtLevel->Value(fmt::format("Unlock After Level {}", d->UnlockLevelNo));
    }
    engine::SetActive(unlockAtLevel.Get(), d->IsUnlockOnLevel);
    if (d->purchased) {
        engine::SetActive(buyViaCash.Get(), false);
        engine::SetActive(buyViaVideo.Get(), false);
    }
    engine::SetActive(selectedText.Get(), d->purchased);
    ShowUpgradeItem();
}

// Bar i shows upgrade i of the current record. With 4 bars and 2 upgrades, bars 0 and 1 are filled
// and bars 2 and 3 are hidden; with no record, or one without IsUpgrade, every bar present is
// hidden.
void ItemGroupHandler::ShowUpgradeItem() {
    Inventory::Details* d = currentItem ? currentItem->myDetail : nullptr;
    for (std::size_t i = 0; i < ivUpgradeList.size(); ++i) {
        Inventory::InventoryUpgrade* bar = ivUpgradeList[i].Get();
        if (!bar) continue;
        const bool has = d && d->IsUpgrade && i < d->upgradeList.size();
        bar->gameObject()->SetActive(has);
        engine::SetActive(bar->upgradeButton.Get(), has);
        if (has) bar->SetItem(d->getUpgrade(d->upgradeList[i].type), d->type, currentItem.Get());
    }
}

void ItemGroupHandler::NextItemScroll() {
    if (Items.empty()) return;
    const int count = int(Items.size());
    // The modulo wraps from the last card to the first: with 5 cards, index 4 gives 5 % 5 = 0.
    SelectAt((ScrollIndex + 1) % count);
    // ScrollIndex is read after the selection because OnSelectItem is what updates it. Index 2 of
    // 5 cards gives 2 / 4 = 0.5; a single card would divide by zero, hence the count check.
    if (scrollbar) scrollbar->Value(count > 1 ? float(ScrollIndex) / float(count - 1) : 0.0f);
}

void ItemGroupHandler::PrevItemScroll() {
    if (Items.empty()) return;
    const int count = int(Items.size());
    // Adding count keeps the left side from going negative, as -1 % 5 is -1 in C++. From index 0
    // of 5 cards this gives 4 % 5 = 4.
    SelectAt((ScrollIndex - 1 + count) % count);
    if (scrollbar) scrollbar->Value(count > 1 ? float(ScrollIndex) / float(count - 1) : 0.0f);
}

void ItemGroupHandler::RefuseForCash() {
    if (ivStore) ivStore->ShowNoCashPanel();
}

// Called after the transaction has closed. The menu methods are addressed by name, so renaming
// them there means changing these strings too.
void ItemGroupHandler::ShowSpend() {
    if (MainMenuController* menu = MainMenuController::Instance()) {
        menu->gameObject()->SendMessage("UpdateCash");
        menu->gameObject()->SendMessage("showSpendCurrencyParticles");
    }
    if (ivStore) ivStore->UpdateCash();
    SelectedItemDetail();
}

// Adds one portion without marking the record purchased, so it can be bought repeatedly. The
// saturating add holds the amount at its limit instead of overflowing, and Save runs inside
// BuyWithCash's transaction.
void ItemGroupHandler::OnAddItemClick() {
    BuyWithCash([](Inventory::Details& d) {
        d.picked = true;
        d.amount = engine::SaturatingAdd(d.amount, d.pickAmount);
        d.Save();
    });
}

void ItemGroupHandler::PurchaseViaCash() {
    BuyWithCash([this](Inventory::Details&) { OnPurchaseAction(); });
}

void ItemGroupHandler::BuyWithCash(const std::function<void(Inventory::Details&)>& grant) {
    Generic* wallet = Generic::Instance();
    Inventory::Details* d = currentItem ? currentItem->myDetail : nullptr;
    if (!wallet || !d) return;
    // Cash equal to the price is enough: at a price of 500, a balance of 500 buys and 499 is
    // refused. The refusal returns before anything is written.
    if (wallet->Cash() < d->priceInCash) {
        RefuseForCash();
        return;
    }
    {
        // the grant and its debit land together or not at all
        engine::PrefStore::Transaction tx(engine::Prefs());
        grant(*d);
        wallet->Cash(-d->priceInCash);
    }
    // The inner block has ended the transaction by now, so the displays are refreshed from the
    // finished purchase.
    ShowSpend();
}

// Acts on currentItem, not on a card passed in, so a caller must be sure that the current card is
// the one being bought. Both callers here have a transaction open, which Purchased then writes
// into.
void ItemGroupHandler::OnPurchaseAction() {
    Inventory::Details* d = currentItem ? currentItem->myDetail : nullptr;
    if (!d) return;
    d->Purchased();
    engine::SetActive(selectedText.Get(), true);
    engine::SetActive(buyViaCash.Get(), false);
    engine::SetActive(buyViaVideo.Get(), false);
    if (cashPrice)
        if (engine::Transform* panel = cashPrice->transform()->Parent()) panel->gameObject()->SetActive(false);
    engine::SetActive(unlockAtLevel.Get(), false);
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::Click);
    if (WeaponPurchaseTutorial* tutorial = WeaponPurchaseTutorial::Instance())
        tutorial->StepComplete(WeaponPurchaseTutorial::StepType::Buy);
}

void ItemGroupHandler::PurchaseGunViaVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->HasRewardedVideo() || !currentItem || !currentItem->myDetail) return;
    // The player may select another card while the video runs, so the result is tied to this one.
    videoCard_ = currentItem;
    // One request, one result: the handler is on the event only while a video runs.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &ItemGroupHandler::OnRewardedVideo);
    AdsManager::OnRewardedVideoCallBack.Add(this, &ItemGroupHandler::OnRewardedVideo);
    ads->ShowRewardedVideo(kStoreVideo, 0);
}

// The handler unhooks itself and empties videoCard_ before looking at the result, so a skipped or
// failed video ends the request too. An item bought in the meantime leaves the video count
// untouched.
void ItemGroupHandler::OnRewardedVideo(RewardVideoResults result, RewardType type, int /*amount*/) {
    AdsManager::OnRewardedVideoCallBack.Remove(this, &ItemGroupHandler::OnRewardedVideo);
    StoreItem* card = videoCard_.Get();
    videoCard_ = nullptr;
    if (result != RewardVideoResults::Completed || type != kStoreVideo || !card || !card->myDetail) return;
    Inventory::Details& d = *card->myDetail;
    if (d.purchased) return;
    {
        // The last video, the item and the spent count land together.
        engine::PrefStore::Transaction tx(engine::Prefs());
        d.CompletedVideo(1);
        // With 3 videos required and 2 already counted, this one makes 3, so the count is cleared
        // and the item is granted; below the goal only the new count is kept.
        if (d.CompletedVideo() >= card->requiredWatchVideos) {
            d.ClearVideos();
            // OnPurchaseAction would grant whichever card is selected now. If that is a different
            // one, the record is marked directly, without the sound, the button changes or the
            // tutorial step.
            if (card == currentItem.Get()) {
                OnPurchaseAction();
            } else {
                d.Purchased();
            }
        }
    }
    SelectedItemDetail();
}

}  // namespace Vendrel::Store
