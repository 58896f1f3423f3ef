/*
 * Fills one upgrade bar from an upgrade record and runs its sale through a message box. SetItem
 * stores the record and SetDetail redraws text, fill, icon and click handler from it. A click
 * shows a box whose callbacks lead back to this bar, and the positive one pays and raises the
 * level before redrawing. The record is a raw pointer kept between these steps, so it must stay in
 * place while the bar uses it.
 */
#include "game/inventory/InventoryUpgrade.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "game/data/Generic.h"
#include "game/menu/MainMenuController.h"
#include "game/meta/InventoryStore.h"
#include "game/meta/StoreItem.h"
#include "game/missions/SoundController.h"

namespace Vendrel::Inventory {

void InventoryUpgrade::Reflect(engine::Reflector& r) {
    r.Field("upgradeButton", upgradeButton);
    r.Field("_TiteText", _TiteText);
    r.Field("_ValueText", _ValueText);
    r.Field("_Filler", _Filler);
    r.Field("ivType", ivType);
    r.Field("storeItem", storeItem);
}

void InventoryUpgrade::SetItem(Details::Upgrade* upgrade, Enum::InventoryType type, Store::StoreItem* card) {
    upgradeItem = upgrade;
    ivType = type;
    storeItem = card;
    SetDetail();
}

// Leaves ivType and storeItem as they were, for a caller without a store card, such as the
// mission-claim popup.
void InventoryUpgrade::SetItem(Details::Upgrade* upgrade) {
    upgradeItem = upgrade;
    SetDetail();
}

void InventoryUpgrade::SetDetail() {
    if (upgradeItem) {
        const float value = upgradeItem->Value();
        if (_TiteText) _TiteText->Value(engine::EnumToString(upgradeItem->type));
        if (_ValueText) _ValueText->Value(fmt::format("{}", value));
        if (_Filler) _Filler->FillAmount(value / 100.0f);
        if (upgradeButton) {
            if (auto* image = upgradeButton->GetComponent<engine::Image>()) image->Sprite(upgradeItem->Icon.Get());
            // SetDetail runs again after a purchase, so the old listener goes first; otherwise
            // listeners could pile up and one tap open the box several times.
            upgradeButton->OnClick().RemoveAllListeners();
            upgradeButton->OnClick().AddListener(this, &InventoryUpgrade::OnItemClick);
        }
    }
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::PopUp);
}

GameBox* InventoryUpgrade::MenuBox() {
    // Only the main menu has the message box; in a mission the click does nothing.
    return engine::FindObjectOfType<GameBox>(true);
}

void InventoryUpgrade::OnItemClick() {
    GameBox* box = MenuBox();
    if (!box || !upgradeItem) return;
    // Starts from the defaults, so that nothing of an earlier offer, such as the text about too
    // little cash, carries over.
    parameters = {};
    parameters.TopBar = "upgrade item";
    parameters.Title = engine::EnumToString(upgradeItem->type);
    parameters.Positive = "purchase";
    parameters.Negative = "watch video";
    parameters.Icon = upgradeItem->Icon.Get();
    parameters.Detail = "upgrade item by click on purchase through cash or watch video to get advance feature ";
    // The answer may come after the bar is gone, so the callback goes through a Ref and does
    // nothing when that yields null.
    parameters.OnPositive = [self = engine::Ref<InventoryUpgrade>(this)] {
        if (InventoryUpgrade* bar = self.Get()) bar->GameBox_PositiveClick();
    };
    parameters.OnNegative = [self = engine::Ref<InventoryUpgrade>(this)] {
        if (InventoryUpgrade* bar = self.Get()) bar->GameBox_NegativeClick();
    };
    parameters.OnExit = [self = engine::Ref<InventoryUpgrade>(this)] {
        if (InventoryUpgrade* bar = self.Get()) bar->GameBox_ExitClick();
    };
    box->Show(parameters);
}

void InventoryUpgrade::GameBox_PositiveClick() {
    Generic* wallet = Generic::Instance();
    GameBox* box = MenuBox();
    if (!wallet || !upgradeItem || !box) return;
    // Read once, so that the check, the message and the debit all use the same number.
    const int price = upgradeItem->getUpgradePrice();
    // Cash equal to the price is enough. With 300 against a price of 500 the box is shown again
    // with only its detail text changed; the callbacks stay, so another click on purchase repeats
    // this check.
    if (wallet->Cash() < price) {
        parameters.Detail = fmt::format(
            "You have not enough cash . watch video to upgrade  your cash ={}  and upgrade price is :{}", wallet->Cash(),
            price);
        box->Show(parameters);
        return;
    }
    {
        // The debit and the new level land together.
        engine::PrefStore::Transaction tx(engine::Prefs());
        wallet->Cash(-price);
        upgradeItem->Value(0.0f);
    }
    SetDetail();
    if (MainMenuController* menu = MainMenuController::Instance()) menu->gameObject()->SendMessage("UpdateCash");
    if (Store::InventoryStore* store = Store::InventoryStore::Instance()) store->UpdateCash();
    box->Hide();
}

void InventoryUpgrade::GameBox_NegativeClick() {
    if (GameBox* box = MenuBox()) box->Hide();
}

void InventoryUpgrade::GameBox_ExitClick() {}

}  // namespace Vendrel::Inventory
