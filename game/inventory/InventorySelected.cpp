/*
 * Fills the details panel from the selected record and handles its three buttons. Select(Details*)
 * stores the record and SetDetail redraws everything from it, so any change to the record needs
 * another SetDetail to become visible. Equipping goes out as a use event, and a cash purchase
 * changes wallet and record before the purchase event tells the rest of the inventory.
 */
#include "game/inventory/InventorySelected.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/inventory/InventorySystem.h"
#include "game/inventory/InventoryUpgrade.h"
#include "game/meta/InstantPurchase.h"

namespace Vendrel::Inventory {

namespace {

void ShowObject(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void InventorySelected::Reflect(engine::Reflector& r) {
    r.Field("title", title);
    r.Field("description", description);
    r.Field("amountName", amountName);
    r.Field("amount", amount);
    r.Field("icon", icon);
    r.Field("selectButton", selectButton);
    r.Field("buyButton", buyButton);
    r.Field("selectedText", selectedText);
    r.Field("upgradeList", upgradeList);
    r.Field("buyCashButton", buyCashButton);
    r.Field("buyCashText", buyCashText);
}

void InventorySelected::Start() {
    auto bind = [this](engine::Button* button, void (InventorySelected::*handler)()) {
        if (!button) return;
        // Clearing first leaves one handler per button, so a tap cannot run a purchase twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, handler);
    };
    // The cast picks the overload without arguments; Select also exists with a Details pointer.
    bind(selectButton.Get(), static_cast<void (InventorySelected::*)()>(&InventorySelected::Select));
    bind(buyButton.Get(), &InventorySelected::Buy);
    bind(buyCashButton.Get(), &InventorySelected::BuyWithCash);
}

void InventorySelected::SetDetail() {
    const Details* d = itemDetail;
    if (!d) return;
    if (title) title->Value(d->name);
    if (description) description->Value(d->weaponShortDetails);
    if (amountName) amountName->Value(d->amountTitle);
    if (amount) amount->Value(fmt::format("{:02}", d->amount));
    if (icon) icon->Sprite(d->ivSprite.Get());
    // Exactly one of the two buttons shows: buy for an item neither owned nor picked, select for
    // the rest.
    const bool available = d->purchased || d->picked;
    ShowObject(buyButton.Get(), !available);
    ShowObject(selectButton.Get(), available);
    // Each redraw hides the cash button again, so it stays visible only until the next SetDetail.
    BuyCashButton(false);
    if (selectedText) selectedText->SetActive(false);
    // An item without upgrades shows no bars, not those of the item shown before.
    for (std::size_t i = 0; i < upgradeList.size(); ++i) {
        InventoryUpgrade* bar = upgradeList[i].Get();
        if (!bar) continue;
        const bool has = d->IsUpgrade && i < itemDetail->upgradeList.size();
        bar->gameObject()->SetActive(has);
        // Goes through getUpgrade rather than passing the element directly, because the lookup
        // also sets ivType, without which the bar could not read the stored level.
        if (has) bar->SetItem(itemDetail->getUpgrade(itemDetail->upgradeList[i].type));
    }
}

void InventorySelected::Select(Details* details) {
    itemDetail = details;
    SetDetail();
}

void InventorySelected::Select() {
    if (!itemDetail) return;
    // The panel closing below gives back the time scale it found.
    if (selectedText) selectedText->SetActive(true);
    ShowObject(selectButton.Get(), false);
    // The use event goes out before the panel is toggled; opening or closing is decided by
    // ShowPlayerInventory from the panel's current state.
    InventorySystem::OnInventoryItemUse(itemDetail->type, float(itemDetail->amount));
    if (InventorySystem* inventory = InventorySystem::Instance()) inventory->ShowPlayerInventory();
}

void InventorySelected::Buy() {
    if (InstantPurchase* offer = InstantPurchase::Instance()) offer->Show(itemDetail);
}

void InventorySelected::BuyCashButton(bool isActive) {
    ShowObject(buyCashButton.Get(), isActive);
    // The price is written even when hiding, which also replaces an earlier "Not Enough Cash".
    if (buyCashText && itemDetail) buyCashText->Value(fmt::format("Cash :{}", itemDetail->priceInCash));
}

void InventorySelected::BuyWithCash() {
    Generic* wallet = Generic::Instance();
    if (!itemDetail || !wallet) return;
    // Having exactly the price is enough: 500 in the wallet buys an item at 500.
    if (wallet->Cash() < itemDetail->priceInCash) {
        if (buyCashText) buyCashText->Value("Not Enough Cash");
        return;
    }
    {
        // Debit and purchase flag share one transaction, which ends with this block, before the
        // display is updated and listeners are told.
        engine::PrefStore::Transaction tx(engine::Prefs());
        // Cash with an argument adds to the wallet, so the price goes in negated.
        wallet->Cash(-itemDetail->priceInCash);
        itemDetail->Purchased();
    }
    InventorySystem* inventory = InventorySystem::Instance();
    if (inventory) inventory->UpdateTotalCash();
    SetDetail();
    InventorySystem::OnInventoryPurchase(itemDetail->type, float(itemDetail->pickAmount));
}

}  // namespace Vendrel::Inventory
