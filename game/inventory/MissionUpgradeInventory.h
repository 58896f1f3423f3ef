#pragma once
// The main menu's mission-upgrade popup: from a configured mission on, it
// offers for cash the next level of an upgrade of the player's most recently
// listed owned weapon. Accepting debits the price, raises the level and marks
// the entry taken in one commit.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/inventory/Details.h"

namespace Vendrel::Inventory {

class MissionUpgradeInventory : public engine::Component {
public:
    struct UpgardeInventory {
        std::string name = "ivUpgrade";  // the popup's title
        int missionNo = 1;
        Enum::InventoryUpgradeType UpgradeType = Enum::InventoryUpgradeType::Damage;

        [[nodiscard]] std::string Key() const;
        [[nodiscard]] bool IsUpgrade() const;
        void IsUpgrade(bool value);
        // The last owned record outside Health and Gift, or null.
        [[nodiscard]] static Details* GetLatestIV();
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;

    // Shows the offer of the first untaken entry whose mission is unlocked,
    // when the player owns a weapon with that upgrade and has the cash.
    bool CheckUpgrade();
    void ShowText();
    void OnUpgradeButton();
    // Not now: the entry stays untaken and is offered at the next menu start.
    void OnCloseButton();

    std::vector<UpgardeInventory> upgradeList;  // in priority order
    UpgardeInventory* currentInventory = nullptr;
    Details* currentDetail = nullptr;
    Details::Upgrade* upgrade = nullptr;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> amountTitle;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Image> icon;

private:
    void Hide();
};

}  // namespace Vendrel::Inventory
