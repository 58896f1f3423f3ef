#pragma once
// What a player owns when each career mission comes up: the weapons bought,
// their upgrade levels and the consumables in stock, as the rewards of the
// missions before it can pay for them. The autopilot's runs start from these
// records, so a mission is judged with the equipment a player can have by then.
#include <vector>

#include "engine/core/Object.h"
#include "game/data/Enums.h"

namespace engine {
class PrefStore;
}

namespace Vendrel {
namespace Inventory {
class InventoryDetail;
}

namespace Autopilot {

class Loadouts : public engine::Object {
public:
    struct UpgradeLevel {
        Enum::InventoryType weapon = Enum::InventoryType::None;
        Enum::InventoryUpgradeType type = Enum::InventoryUpgradeType::Damage;
        int level = 0;
        void Reflect(engine::Reflector& r);
    };
    struct Stock {
        Enum::InventoryType type = Enum::InventoryType::None;
        int amount = 0;
        void Reflect(engine::Reflector& r);
    };
    struct Mission {
        int No = 1;
        std::vector<Enum::InventoryType> weapons;  // bought, besides the ones owned from the start
        std::vector<UpgradeLevel> upgrades;
        std::vector<Stock> items;
        int cashLeft = 0;  // what the player keeps after buying all this
        void Reflect(engine::Reflector& r);
    };

    void Reflect(engine::Reflector& r) override;
    [[nodiscard]] const Mission* Find(int number) const;

    // Writes a save that holds this equipment, with the career unlocked up to
    // the mission, in one commit.
    static void Apply(const Mission& mission, Inventory::InventoryDetail& inventory, engine::PrefStore& prefs);

    std::vector<Mission> missions;
};

}  // namespace Autopilot
}  // namespace Vendrel
