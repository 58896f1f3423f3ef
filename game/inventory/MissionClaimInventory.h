#pragma once
// The main menu's mission-claim popup: a configured item given for free when
// its mission is the unlocked one. Claiming owns the item and marks the
// entry taken in one commit, under a key of its own ("Claim" ‹type› ‹mission›),
// apart from the item's purchase flag.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/inventory/Details.h"
#include "game/inventory/InventoryUpgrade.h"

namespace Vendrel::Inventory {

class MissionClaimInventory : public engine::Component {
public:
    struct ClaimInventory {
        std::string name = "ivClaim";
        int missionNo = 1;
        Enum::InventoryType type = Enum::InventoryType::None;

        [[nodiscard]] std::string ClaimKey() const;
        [[nodiscard]] bool Claimed() const;
        void Claimed(bool value);
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;

    // Shows the popup for the first untaken entry of the unlocked mission.
    bool CheckClaimInventory();
    void ShowItem();
    void ShowText();
    void ShowUpgradeItem();
    void OnClaimButton();

    std::vector<ClaimInventory> claimInventories;  // in priority order
    ClaimInventory* currentInventory = nullptr;
    Details* currentDetail = nullptr;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> amountTitle;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> upgradeGroup;
    engine::Ref<InventoryUpgrade> upgradeTemplate;
};

}  // namespace Vendrel::Inventory
