/*
 * Puts the texts and icon of an offer on screen and passes its two buttons on to the offer,
 * keeping no state of the purchase itself.
 */
#include "game/meta/InstantPurchaseItem.h"

#include "game/meta/InstantPurchase.h"

namespace Vendrel::Inventory {

void InstantPurchaseItem::Reflect(engine::Reflector& r) {
    r.Field("title", title);
    r.Field("name", name);
    r.Field("detail", detail);
    r.Field("icon", icon);
    r.Field("postiveButtonText", postiveButtonText);
    r.Field("negativeButtonText", negativeButtonText);
    r.Method("PositveButtonClick", &InstantPurchaseItem::PositveButtonClick);
    r.Method("NegativeButtonClick", &InstantPurchaseItem::NegativeButtonClick);
}

// Called again after each counted video, so every bound field is overwritten and nothing of the
// previous offer remains. Unbound fields are skipped.
void InstantPurchaseItem::Show(const ItemDetail& item) {
    if (title) title->Value(item.title);
    if (name) name->Value(item.name);
    if (detail) detail->Value(item.detail);
    if (icon) icon->Sprite(item.icon.Get());
    if (postiveButtonText) postiveButtonText->Value(item.postiveButtonText);
    if (negativeButtonText) negativeButtonText->Value(item.negativeButtonText);
}

void InstantPurchaseItem::PositveButtonClick() {
    // The offer is looked up at each click; with none in the scene the click does nothing.
    if (InstantPurchase* offer = InstantPurchase::Instance()) offer->PostiveButtonClick();
}

void InstantPurchaseItem::NegativeButtonClick() {
    if (InstantPurchase* offer = InstantPurchase::Instance()) offer->NegativeButtonClick();
}

}  // namespace Vendrel::Inventory
