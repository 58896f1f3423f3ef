/*
 * Checks the shipped career data against itself and against the scene that plays it. The first
 * test walks the mission list, the handlers of the loaded GamePlay scene and the loadouts side by
 * side, matching them by position and mission number. The second writes a loadout into the
 * preferences and lets the inventory load them, so both must use the same keys.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Api.h"
#include "game/autopilot/Loadouts.h"
#include "game/data/GameData.h"
#include "game/inventory/InventoryDetail.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionHandler.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::Autopilot::Loadouts;
using Vendrel::Enum::InventoryType;
using Vendrel::Enum::InventoryUpgradeType;

// The runtime is declared first because members are initialised in order and the three pointers
// are assets fetched from its content. A pointer is null when its asset is not found, so each test
// asserts the ones it uses.
struct Career : ::testing::Test {
    testing_support::GameRuntime t;
    Vendrel::GameData* data = t.runtime.GetContent().AssetAs<Vendrel::GameData>("assets/GameData.json");
    Loadouts* loadouts = t.runtime.GetContent().AssetAs<Loadouts>("assets/Loadouts.json");
    Vendrel::Inventory::InventoryDetail* inventory =
        t.runtime.GetContent().AssetAs<Vendrel::Inventory::InventoryDetail>("assets/InventoryDetail.json");
};

// The list the menu shows, the scene's mission handlers and the equipment table agree.
TEST_F(Career, TenOrMoreMissionsInOrderEachWithItsWavesAndLoadout) {
    ASSERT_TRUE(data && loadouts);
    ASSERT_GE(data->missions.size(), 10u);
    EXPECT_EQ(data->TotalMissions(), int(data->missions.size()));
    ASSERT_TRUE(t.runtime.Scenes().LoadScene("GamePlay")) << t.runtime.Scenes().LastError();
    const auto* gc = Vendrel::GameController::Instance();
    ASSERT_NE(gc, nullptr);
    // This has to stop the test on a mismatch, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(gc->missions.size(), data->missions.size());
    int previousEnemies = 0;
    for (std::size_t i = 0; i < data->missions.size(); ++i) {
        const auto& m = data->missions[i];
        // Mission numbers start at 1 while the index starts at 0.
        EXPECT_EQ(m.No, int(i) + 1);
        EXPECT_FALSE(m.Title.empty());
        EXPECT_FALSE(m.Detail.empty());
        int enemies = 0;
        // The enemy count in the list is a stored number, so it is compared with the sum over the
        // mission's waves.
        for (const auto& wave : gc->missions[i]->waves) enemies += int(wave.ShowEnemies.size());
        EXPECT_EQ(m.Enemy, enemies) << m.Title;
        // Equal counts are allowed; just a drop from one mission to the next fails.
        EXPECT_GE(m.Enemy, previousEnemies) << m.Title << ": fewer enemies than the mission before";
        previousEnemies = m.Enemy;
        const Loadouts::Mission* loadout = loadouts->Find(m.No);
        ASSERT_NE(loadout, nullptr) << m.Title;
        // The recommended weapon is the one brought up: the last owned in carrying order.
        const InventoryType inHand = loadout->weapons.empty() ? InventoryType::Pistol : loadout->weapons.back();
        EXPECT_EQ(m.Gun, inHand) << m.Title;
    }
}

TEST_F(Career, ALoadoutIsTheSaveThatTheInventoryLoads) {
    ASSERT_TRUE(loadouts && inventory);
    Loadouts::Mission m;
    m.No = 4;
    m.weapons = {InventoryType::SMG};
    m.upgrades = {{InventoryType::SMG, InventoryUpgradeType::Damage, 2}};
    m.items = {{InventoryType::Grenade, 5}};
    m.cashLeft = 300;
    // Apply writes to the same preferences that Load reads, so it has to come first. The mission
    // number ends up as the unlocked mission and cashLeft as the wallet's balance.
    Loadouts::Apply(m, *inventory, engine::Prefs());
    inventory->Load();
    EXPECT_TRUE(inventory->getCurrentDetail(InventoryType::SMG)->purchased);
    EXPECT_TRUE(inventory->getCurrentDetail(InventoryType::Pistol)->purchased);  // owned from the start
    // A weapon that the loadout does not list stays locked.
    EXPECT_FALSE(inventory->getCurrentDetail(InventoryType::M64C)->purchased);
    EXPECT_EQ(engine::Prefs().GetInt("SMGDamage"), 2);  // the key the upgrade reads its level from
    EXPECT_EQ(inventory->getCurrentDetail(InventoryType::Grenade)->amount, 5.0f);
    EXPECT_EQ(engine::Prefs().GetInt("UnlockedMission"), 4);
    EXPECT_EQ(engine::Prefs().GetInt("GameCash"), 300);
}

}  // namespace
