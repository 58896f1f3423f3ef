/*
 * Fills a store card from an inventory record and passes taps on to the card's tab. SetData has to
 * bind the record first; until then UpdateDetail leaves the card as it is.
 */
#include "game/meta/StoreItem.h"

#include "game/meta/ItemGroupHandler.h"

namespace Vendrel::Store {

void StoreItem::Reflect(engine::Reflector& r) {
    r.Field("groupHandler", groupHandler);
    r.Field("name", name);
    r.Field("Icon", Icon);
    r.Field("selector", selector);
    r.Field("requiredWatchVideos", requiredWatchVideos);
    r.Method("OnItemClick", &StoreItem::OnItemClick);
}

void StoreItem::SetData(ItemGroupHandler* tab, Inventory::Details* details) {
    groupHandler = tab;
    // Only the pointer is kept, so the record must outlive the card.
    myDetail = details;
    UpdateDetail();
}

void StoreItem::UpdateDetail() {
    if (!myDetail) return;
    if (name) name->Value(myDetail->name);
    if (Icon) Icon->Sprite(myDetail->ivSprite.Get());
}

void StoreItem::Selected(bool on) {
    if (selector) selector->gameObject()->SetActive(on);
}

void StoreItem::OnItemClick() {
    if (ItemGroupHandler* tab = groupHandler.Get()) tab->OnSelectItem(this);
    // Lit last, so the card ends up lit even if the tab unlights its cards while handling the
    // selection.
    Selected(true);
}

}  // namespace Vendrel::Store
