/*
 * Reads and changes an item's counters, most of them held in the preference store rather than in
 * memory. Upgrade levels are read afresh for each value, price or raise, and Index merely mirrors
 * the last level seen. An upgrade has to be fetched through getUpgrade, because that call fills in
 * half of its storage key.
 */
#include "game/inventory/Details.h"

#include <cassert>

#include "engine/core/Api.h"

namespace Vendrel::Inventory {

// --- Details::Upgrade -----------------------------------------------------------

std::string Details::Upgrade::Key() const {
    // With None here, the same upgrade kind on different items would share one key and so one
    // level.
    assert(ivType != Enum::InventoryType::None && "look the upgrade up with Details::getUpgrade first");
    return engine::EnumToString(ivType) + engine::EnumToString(type);
}

int Details::Upgrade::ReadLevel() {
    Index = engine::Prefs().GetInt(Key(), 0);
    return Index;
}

float Details::Upgrade::Value() {
    const int level = ReadLevel();
    // The level steps add up to a triangular number: with StartValue 10, Factor 0.5 and level 3
    // the sum 1+2+3 is 6, so 30 is added to tempValue. Level 0 returns tempValue unchanged.
    return tempValue + StartValue * Factor * float(level * (level + 1) / 2);
}

void Details::Upgrade::Value(float /*ignored*/) {
    // Starts from the stored level, not from Index, which may be out of date.
    Index = engine::SaturatingAdd(ReadLevel(), 1);
    engine::Prefs().SetInt(Key(), Index);
}

int Details::Upgrade::getUpgradePrice() { return ReadLevel() * 500 + 500; }

void Details::Upgrade::Reflect(engine::Reflector& r) {
    r.Field("ivType", ivType);
    r.Field("tempValue", tempValue);
    r.Field("type", type);
    r.Field("Icon", Icon);
    r.Field("Factor", Factor);
    r.Field("StartValue", StartValue);
    r.Field("Index", Index);
}

// --- Details ----------------------------------------------------------------------

void Details::Purchased() {
    const std::string key = engine::EnumToString(type);
    engine::Prefs().SetInt(key, 1);
    // Only the flag is stored here; the new amount stays in memory until the record is saved.
    amount = engine::SaturatingAdd(amount, pickAmount);
    purchased = true;
    engine::Log().Info("Purchase {}", key);
}

int Details::CompletedVideo() const { return engine::Prefs().GetInt(engine::EnumToString(type) + "VideoPrice", 0); }

void Details::CompletedVideo(int /*ignored*/) {
    engine::Prefs().SetInt(engine::EnumToString(type) + "VideoPrice", engine::SaturatingAdd(CompletedVideo(), 1));
}

Details::Upgrade* Details::getUpgrade(Enum::InventoryUpgradeType ugType) {
    for (Upgrade& u : upgradeList)
        if (u.type == ugType) {
            // Stamped on each lookup, since Key builds the storage key from it.
            u.ivType = type;
            return &u;
        }
    return nullptr;
}

void Details::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("IsShowDetail", IsShowDetail);
    r.Field("weaponShortDetails", weaponShortDetails);
    r.Field("priceInCash", priceInCash);
    r.Field("IsUnlockOnLevel", IsUnlockOnLevel);
    r.Field("UnlockLevelNo", UnlockLevelNo);
    r.Field("uiGroup", uiGroup);
    r.Field("picked", picked);
    r.Field("purchased", purchased);
    r.Field("IsDefault", IsDefault);
    r.Field("isReuse", isReuse);
    r.Field("isDirectApply", isDirectApply);
    r.Field("videoPrice", videoPrice);
    r.Field("isAmount", isAmount);
    r.Field("amountTitle", amountTitle);
    r.Field("amount", amount);
    r.Field("pickAmount", pickAmount);
    r.Field("ivSprite", ivSprite);
    r.Field("inventoryItem", inventoryItem);
    r.Field("IsUpgrade", IsUpgrade);
    r.Field("upgradeList", upgradeList);
}

}  // namespace Vendrel::Inventory
