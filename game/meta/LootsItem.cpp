/*
 * Fills a loot card's texts and icon, either from an inventory record or from given strings, and
 * passes taps on a day card to the store. The record found by type stays in ivDetail, where the
 * store later reads what to grant.
 */
#include "game/meta/LootsItem.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/data/Generic.h"
#include "game/meta/LootsStore.h"

namespace Vendrel::Inventory {

void LootsItem::Reflect(engine::Reflector& r) {
    r.Field("Title", Title);
    r.Field("Amount", Amount);
    r.Field("Icon", Icon);
    r.Field("collect", collect);
    r.Method("OnButtonClick", &LootsItem::OnButtonClick);
}

void LootsItem::ShowDetail(Enum::InventoryType type) {
    Generic* generic = Generic::Instance();
    // A failed lookup also clears an earlier record, and the store grants nothing for a card whose
    // ivDetail is null.
    ivDetail = generic && generic->ivDetail ? generic->ivDetail->getCurrentDetail(type) : nullptr;
    if (!ivDetail) return;
    ShowDetail(ivDetail->name, fmt::format("{} : {:02}", ivDetail->amountTitle, ivDetail->pickAmount),
               ivDetail->ivSprite.Get());
}

void LootsItem::ShowDetail(const std::string& title, const std::string& description, engine::Sprite* icon) {
    if (Title) Title->Value(title);
    if (Amount) Amount->Value(description);
    if (Icon) Icon->Sprite(icon);
}

void LootsItem::OnButtonClick() {
    // A short pulse as the card is gathered.
    engine::Transform& t = *transform();
    // Two ping-pong loops take the card up to 1.15 and back to its starting scale.
    engine::Tween::ScaleLocal(t, engine::Vec3(1.15f), 0.12f).SetLoopPingPong(2);
}

void LootsItem::Collected() {
    if (collect) collect->SetActive(true);
}

void LootsItem::BindDay(LootsStore* store, int dayNo) {
    store_ = store;
    dayNo_ = dayNo;
    if (auto* button = GetComponent<engine::Button>()) {
        // The store binds its cards again at each refresh; removing the listener first keeps one
        // tap from being handled twice.
        button->OnClick().RemoveListener(this, &LootsItem::OnClicked);
        button->OnClick().AddListener(this, &LootsItem::OnClicked);
    }
}

void LootsItem::OnClicked() {
    if (store_) store_->loots.OnMainItemClick(dayNo_);
}

}  // namespace Vendrel::Inventory
