#include "game/inventory/InventoryUpgrade.h"

#include <fmt/format.h>

#include "engine/core/Api.h"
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
        }
    }
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::PopUp);
}

}  // namespace Vendrel::Inventory
