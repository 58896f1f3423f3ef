/*
 * Draws one inventory record into its texts and icon, and turns taps into requests. The entry
 * holds only a pointer to the record, so amounts and flags are read live, but the texts change
 * only when a draw is asked for. Use, QuickUse and Add raise events on the inventory system, which
 * does the work; when nothing is left to use, the tap leads to the instant purchase offer instead.
 */
#include "game/inventory/InventoryItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Api.h"
#include "game/inventory/InventorySystem.h"
#include "game/meta/InstantPurchase.h"
#include "game/missions/SoundController.h"

namespace Vendrel::Inventory {

namespace {

// Tolerates an unbound text, so an entry prefab may leave out fields it does not need.
void Show(engine::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}

void Write(engine::Text* text, const std::string& value) {
    if (text) text->Value(value);
}

}  // namespace

void InventoryItem::ItemDetail::Reflect(engine::Reflector& r) {
    r.Field("titleText", titleText);
    r.Field("ammountText", ammountText);
    r.Field("ammountTitleText", ammountTitleText);
    r.Field("iconImage", iconImage);
}

void InventoryItem::Reflect(engine::Reflector& r) {
    r.Field("itemDetail", itemDetail);
    r.Method("Use", &InventoryItem::Use);
    r.Method("QuickUse", &InventoryItem::QuickUse);
    r.Method("Select", &InventoryItem::Select);
    r.Method("Add", &InventoryItem::Add);
}

void InventoryItem::SetDetail(Details* details) {
    itemDetail.detail = details;
    Draw();
}

void InventoryItem::Draw() {
    const Details* d = itemDetail.detail;
    if (!d) return;
    Write(itemDetail.titleText.Get(), d->name);
    // An owned item shows its portion size, others the amount held. Numbers are padded to two
    // digits: 7 is drawn as 07, 120 stays 120.
    Write(itemDetail.ammountText.Get(), fmt::format("{:02}", d->purchased ? d->pickAmount : d->amount));
    Write(itemDetail.ammountTitleText.Get(), d->amountTitle);
    if (itemDetail.iconImage) itemDetail.iconImage->Sprite(d->ivSprite.Get());
    // An amount of 0 still counts as shown, so an empty item reads 00 rather than losing its
    // number.
    Show(itemDetail.ammountText.Get(), d->amount >= 0);
    Show(itemDetail.ammountTitleText.Get(), d->amount >= 0);
}

void InventoryItem::UpdateDetail() {
    Draw();
    if (IsPurchased())
        if (auto* image = GetComponent<engine::Image>()) image->Color({1.0f, 1.0f, 1.0f, 1.0f});
}

// Pickup variant of Draw: shows the portion the crate gives, not what the player holds, and hides
// the number when that portion is 0.
void InventoryItem::SetPickDetail(Details* details) {
    // Stored even when null, so the queries below then answer None, false or 0.
    itemDetail.detail = details;
    if (!details) return;
    Write(itemDetail.titleText.Get(), details->name);
    Write(itemDetail.ammountText.Get(), fmt::format("{:02}", details->pickAmount));
    Write(itemDetail.ammountTitleText.Get(), details->amountTitle);
    if (itemDetail.iconImage) itemDetail.iconImage->Sprite(details->ivSprite.Get());
    Show(itemDetail.ammountText.Get(), details->pickAmount > 0);
    Show(itemDetail.ammountTitleText.Get(), details->pickAmount > 0);
}

Enum::InventoryType InventoryItem::getType() const {
    return itemDetail.detail ? itemDetail.detail->type : Enum::InventoryType::None;
}
bool InventoryItem::IsPurchased() const { return itemDetail.detail && itemDetail.detail->purchased; }
bool InventoryItem::isReuse() const { return itemDetail.detail && itemDetail.detail->isReuse; }
bool InventoryItem::isDirectApply() const { return itemDetail.detail && itemDetail.detail->isDirectApply; }
int InventoryItem::getTotalAmount() const { return itemDetail.detail ? itemDetail.detail->amount : 0; }
bool InventoryItem::IsAvailable() const {
    return itemDetail.detail && (itemDetail.detail->purchased || itemDetail.detail->picked);
}
// With a portion of 30, holding 90 gives 30 and holding 5 gives 5. A reusable item with nothing
// left gives 0 and can still be used.
int InventoryItem::getUseAmount() const {
    return itemDetail.detail ? std::min(itemDetail.detail->amount, itemDetail.detail->pickAmount) : 0;
}

void InventoryItem::OfferInstantPurchase() const {
    if (InstantPurchase* offer = InstantPurchase::Instance()) offer->Show(itemDetail.detail);
}

// An item neither owned nor picked only clicks: no use and no offer. An available one is used if
// it has an amount or is reusable, otherwise it is offered for purchase.
void InventoryItem::Use() {
    if (IsAvailable()) {
        if (getTotalAmount() > 0 || isReuse())
            InventorySystem::OnInventoryItemUse(getType(), float(getUseAmount()));
        else
            OfferInstantPurchase();
    }
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::Click);
}

void InventoryItem::QuickUse() {
    // Unlike Use, this does not ask whether the item is available, and it plays no click.
    if (!itemDetail.detail) return;
    // A carried weapon switches even when its record holds no rounds.
    if (getTotalAmount() > 0 || isReuse())
        InventorySystem::OnInventoryItemUse(getType(), float(getUseAmount()));
    else
        OfferInstantPurchase();
}

void InventoryItem::Select() {
    if (!itemDetail.detail) return;
    if (InventorySystem* inventory = InventorySystem::Instance()) {
        // The details panel and the selector move first, so the offer appears over the item it is
        // about.
        inventory->SelectedItem(itemDetail.detail);
        inventory->SetSelector(transform());
    }
    if (!IsAvailable() || (getTotalAmount() <= 0 && !isReuse())) OfferInstantPurchase();
}

void InventoryItem::Add() {
    if (!itemDetail.detail) return;
    // The values are taken before the pick event, whose listeners may change the record.
    const Enum::InventoryType type = getType();
    const float portion = float(itemDetail.detail->pickAmount);
    const bool direct = isDirectApply();
    InventorySystem::OnInventoryItemPick(type, portion);
    // An item that is not applied directly still gets the delayed call, but with onlyUpdate set,
    // which turns its amount into 0.
    if (InventorySystem* inventory = InventorySystem::Instance()) inventory->DirectUse(type, portion, !direct);
    engine::Destroy(gameObject());
}

}  // namespace Vendrel::Inventory
