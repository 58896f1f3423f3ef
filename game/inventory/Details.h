#pragma once
// One inventory item: its configuration and its live state for the run
// (picked, purchased, amount). Purchase flags, upgrade levels and watched
// videos live in the preference store under keys built from the member names
// of the item's type and of the upgrade's type, e.g. "PistolDamage".
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/data/Enums.h"

namespace Vendrel::Inventory {

struct Details {
    // One upgrade of one item; its level is stored under ‹item type›‹upgrade type›.
    struct Upgrade {
        Enum::InventoryType ivType = Enum::InventoryType::None;  // set by Details::getUpgrade
        float tempValue = 0.0f;                                  // the attribute's value at level 0
        Enum::InventoryUpgradeType type = Enum::InventoryUpgradeType::Damage;
        engine::Ref<engine::Sprite> Icon;
        float Factor = 1.0f;
        float StartValue = 0.0f;
        int Index = 0;  // the stored level as of the last read

        // The attribute at the stored level: each level n adds Factor × StartValue × n,
        // so reading twice without a raise gives the same value.
        [[nodiscard]] float Value();
        // Raises the stored level by one, whatever the value.
        void Value(float ignored);
        // 500 for the first raise, 500 more for each one after it.
        [[nodiscard]] int getUpgradePrice();

        void Reflect(engine::Reflector& r);

    private:
        [[nodiscard]] std::string Key() const;
        int ReadLevel();
    };

    std::string name;
    Enum::InventoryType type = Enum::InventoryType::None;
    bool IsShowDetail = false;
    std::string weaponShortDetails;
    int priceInCash = 0;
    bool IsUnlockOnLevel = false;
    int UnlockLevelNo = 1;
    Enum::InventoryGroup uiGroup = Enum::InventoryGroup::Pistol;
    bool picked = false;
    bool purchased = false;
    bool IsDefault = false;
    bool isReuse = false;
    bool isDirectApply = false;
    int videoPrice = 2;
    bool isAmount = false;
    std::string amountTitle;
    int amount = 0;
    int pickAmount = 0;
    engine::Ref<engine::Sprite> ivSprite;
    engine::Ref<engine::GameObject> inventoryItem;  // the item's panel entry, while one exists
    bool IsUpgrade = false;
    std::vector<Upgrade> upgradeList;

    // Owned for good: stores the purchase flag at once and adds one portion.
    void Purchased();
    // Rewarded videos watched towards this item.
    [[nodiscard]] int CompletedVideo() const;
    // Counts one more video, whatever the value.
    void CompletedVideo(int ignored);
    // The first upgrade of that kind, or null.
    [[nodiscard]] Upgrade* getUpgrade(Enum::InventoryUpgradeType ugType);

    void Reflect(engine::Reflector& r);
};

}  // namespace Vendrel::Inventory
