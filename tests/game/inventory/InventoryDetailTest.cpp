/*
 * Tests how an inventory asset finds, changes, loads and saves its records, and how the inventory
 * events are raised. Records are made by hand, so each case controls the group, the default flag
 * and the amounts. A record has two stored keys, the purchase key from its type and the amount key
 * from its name and amountTitle; whether the purchase key exists decides if a record counts as
 * saved before. The table tests set the store, call Load or Save once and compare both sides.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "game/GameTypes.h"
#include "game/inventory/InventoryDetail.h"
#include "game/inventory/InventorySystem.h"
#include "support/TestRuntime.h"

namespace {

using Vendrel::Enum::InventoryGroup;
using Vendrel::Enum::InventoryType;
using Vendrel::Inventory::Details;
using Vendrel::Inventory::InventoryDetail;
using Vendrel::Inventory::InventorySystem;

struct Asset : ::testing::Test {
    // Declared before asset, so the runtime and its registered types exist when the asset is built
    // and are still there when it is destroyed.
    testing_support::TestRuntime t{Vendrel::RegisterGameTypes};
    InventoryDetail asset;
    engine::PrefStore& prefs() { return t.runtime.Prefs(); }

    // Every record gets the title "Units", so a record named "Item" stores its amount under
    // "ItemUnits".
    static Details Record(InventoryType type, const char* name, InventoryGroup group, int amount = 0) {
        Details d;
        d.type = type;
        d.name = name;
        d.amountTitle = "Units";
        d.uiGroup = group;
        d.amount = amount;
        return d;
    }
};

TEST_F(Asset, CurrentDetailIsTheFirstRecordOfTheType) {
    asset.ivList = {Record(InventoryType::Grenade, "A", InventoryGroup::Health),
                    Record(InventoryType::Grenade, "B", InventoryGroup::Health)};
    ASSERT_NE(asset.getCurrentDetail(InventoryType::Grenade), nullptr);
    EXPECT_EQ(asset.getCurrentDetail(InventoryType::Grenade)->name, "A");
    // A type without a record gives null, as does None, so callers must check before they use the
    // result.
    EXPECT_EQ(asset.getCurrentDetail(InventoryType::Shield), nullptr);
    EXPECT_EQ(asset.getCurrentDetail(InventoryType::None), nullptr);
}

TEST_F(Asset, PickingAddsToTheStockAndMarksPicked) {
    asset.ivList = {Record(InventoryType::Health, "Kit", InventoryGroup::Health, 5)};
    asset.PickItem(InventoryType::Health, 10);
    EXPECT_EQ(asset.ivList[0].amount, 15);
    EXPECT_TRUE(asset.ivList[0].picked);
    asset.PickItem(InventoryType::Shield, 10);  // no record: nothing happens
    asset.UseItem(InventoryType::Health, -4);   // a use never lowers the stock here
    EXPECT_EQ(asset.ivList[0].amount, 15);
}

TEST_F(Asset, LoadFollowsThePurchaseKeyTheGroupAndTheDefaults) {
    struct Case {
        const char* what;
        // An empty optional means the key is absent, which Load treats differently from a stored
        // 0: an absent key lets IsDefault decide, a stored 0 means not bought.
        std::optional<int> storedPurchase;  // "Pistol"
        std::optional<int> storedAmount;    // "ItemUnits"
        InventoryGroup group;
        bool isDefault;
        int configured, pickAmount;
        bool purchased;
        int amount;
        // In these cases picked comes out true when the item is purchased or its amount is above
        // 0.
        bool picked;
    };
    // With neither key stored, the Pistol group starts at 0 even though 30 is configured, while
    // the Rifle group keeps its 30. A stored amount wins over both, as the 12 shows. A bought item
    // without a stored amount gets one pickAmount, 24, not the configured 30.
    const Case cases[] = {
        {"fresh, Pistol group, default", {}, {}, InventoryGroup::Pistol, true, 30, 24, true, 0, true},
        {"fresh, other group", {}, {}, InventoryGroup::Rifle, false, 30, 24, false, 30, true},
        {"fresh, nothing configured", {}, {}, InventoryGroup::Rifle, false, 0, 24, false, 0, false},
        {"no purchase key, amount stored", {}, 12, InventoryGroup::Pistol, false, 30, 24, false, 12, true},
        {"bought, amount not stored", 1, {}, InventoryGroup::Pistol, false, 30, 24, true, 24, true},
        {"stored 0 beats IsDefault", 0, 0, InventoryGroup::Pistol, true, 30, 24, false, 0, false},
        {"not bought, amount stored", 0, 7, InventoryGroup::Health, false, 30, 24, false, 7, true},
    };
    for (const Case& c : cases) {
        // All cases use the same two keys, so a value left by the previous case would change what
        // the next one loads.
        prefs().DeleteAll();
        if (c.storedPurchase) prefs().SetInt("Pistol", *c.storedPurchase);
        if (c.storedAmount) prefs().SetInt("ItemUnits", *c.storedAmount);
        Details d = Record(InventoryType::Pistol, "Item", c.group, c.configured);
        d.IsDefault = c.isDefault;
        d.pickAmount = c.pickAmount;
        // The list takes a copy of d, so the outcome has to be read from asset.ivList and not from
        // d.
        asset.ivList = {d};
        asset.Load();
        const Details& r = asset.ivList[0];
        EXPECT_EQ(r.purchased, c.purchased) << c.what;
        EXPECT_EQ(r.amount, c.amount) << c.what;
        EXPECT_EQ(r.picked, c.picked) << c.what;
    }
}

TEST_F(Asset, LargestAmountRoundTripsExactly) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // One below the top plus 5 would overflow an int. The top value also needs 31 bits, while a
    // float carries 24 and would round it to 2147483648, so a detour through float while saving or
    // loading would show.
    asset.ivList = {Record(InventoryType::Grenade, "Bomb", InventoryGroup::Health, kMax - 1)};
    asset.PickItem(InventoryType::Grenade, 5);  // held at the top, not wrapped
    EXPECT_EQ(asset.ivList[0].amount, kMax);
    asset.Save();
    // Cleared so that the value checked after Load can only have come from the store.
    asset.ivList[0].amount = 0;
    asset.Load();
    EXPECT_EQ(asset.ivList[0].amount, kMax);
}

TEST_F(Asset, SaveWritesBothKeysByTheSameRules) {
    struct Case {
        const char* what;
        std::optional<int> storedPurchase;
        InventoryGroup group;
        bool isDefault, purchased;
        int amount;
        // The saved purchase is 1 when the item is purchased or a default one, and 0 otherwise, so
        // the last case lowers a stored 1 to 0. The saved amount is the record's own, except for a
        // Pistol group item whose purchase key was absent: 20 is then saved as 0.
        int savedPurchase, savedAmount;
    };
    const Case cases[] = {
        {"never saved, other group", {}, InventoryGroup::Rifle, false, false, 7, 0, 7},
        {"never saved, Pistol group", {}, InventoryGroup::Pistol, true, true, 20, 1, 0},
        {"saved before, bought since", 0, InventoryGroup::Pistol, false, true, 20, 1, 20},
        {"saved before, default item", 0, InventoryGroup::Rifle, true, false, 3, 1, 3},
        {"saved before, not owned", 1, InventoryGroup::Rifle, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        prefs().DeleteAll();
        if (c.storedPurchase) prefs().SetInt("Pistol", *c.storedPurchase);
        Details d = Record(InventoryType::Pistol, "Item", c.group, c.amount);
        d.IsDefault = c.isDefault;
        d.purchased = c.purchased;
        asset.ivList = {d};
        asset.Save();
        EXPECT_EQ(prefs().GetInt("Pistol", -1), c.savedPurchase) << c.what;
        EXPECT_EQ(prefs().GetInt("ItemUnits", -1), c.savedAmount) << c.what;
    }
}

TEST_F(Asset, SavedStateLoadsBackIntoAFreshCopy) {
    // Builds the list anew on each call, so both assets start from the same configuration and
    // nothing changed in the first reaches the second except through the store.
    const auto configured = [] {
        std::vector<Details> list = {Record(InventoryType::Knife, "Knife", InventoryGroup::Pistol),
                                     Record(InventoryType::SMG, "SMG", InventoryGroup::Rifle),
                                     Record(InventoryType::Grenade, "Grenade", InventoryGroup::Health, 2)};
        list[0].IsDefault = true;
        list[1].pickAmount = 60;
        return list;
    };
    asset.ivList = configured();
    asset.Load();
    // This writes the purchase key at once, so the later Save already sees the SMG as saved
    // before. Its stock goes from 0 to 60.
    asset.getCurrentDetail(InventoryType::SMG)->Purchased();
    asset.PickItem(InventoryType::Grenade, 3);
    asset.Save();

    InventoryDetail again;
    again.ivList = configured();
    again.Load();
    for (const Details& d : asset.ivList) {
        const Details& r = *again.getCurrentDetail(d.type);
        EXPECT_EQ(r.purchased, d.purchased) << r.name;
        EXPECT_EQ(r.amount, d.amount) << r.name;
        // Each record qualifies in its own way: the Knife is a default item, the SMG was bought
        // and 5 grenades are in stock.
        EXPECT_TRUE(r.picked) << r.name;
    }
    EXPECT_EQ(again.getCurrentDetail(InventoryType::SMG)->amount, 60);
    EXPECT_EQ(again.getCurrentDetail(InventoryType::Grenade)->amount, 5);
}

// Records every call of the three inventory events.
struct EventLog {
    // One list for all three events keeps their order across events, and the letter tells which
    // handler ran.
    std::vector<std::pair<char, float>> calls;
    void Pick(InventoryType, float amount) { calls.push_back({'p', amount}); }
    void Use(InventoryType, float amount) { calls.push_back({'u', amount}); }
    void Purchase(InventoryType, float amount) { calls.push_back({'b', amount}); }
};

TEST(InventoryEvents, EachHelperRaisesItsOwnEventAndANewRuntimeStartsWithNone) {
    // Lives outside the block because the events keep its address until the runtime there is gone.
    EventLog log;
    {
        testing_support::TestRuntime t{Vendrel::RegisterGameTypes};
        InventorySystem::ItemPick.Add(&log, &EventLog::Pick);
        InventorySystem::ItemUse.Add(&log, &EventLog::Use);
        InventorySystem::ItemPurchase.Add(&log, &EventLog::Purchase);
        // Raised in another order than the handlers were added and with different amounts, so a
        // helper that raised the wrong event would show in the log.
        InventorySystem::OnInventoryItemUse(InventoryType::SMG, 1.0f);
        InventorySystem::OnInventoryItemPick(InventoryType::Grenade, 2.0f);
        InventorySystem::OnInventoryPurchase(InventoryType::RPG, 3.0f);
        EXPECT_EQ(log.calls, (std::vector<std::pair<char, float>>{{'u', 1.0f}, {'p', 2.0f}, {'b', 3.0f}}));
    }
    testing_support::TestRuntime next{Vendrel::RegisterGameTypes};
    // Nothing was removed by hand, and the events are static, so they are empty only because the
    // runtime change cleared them. Otherwise handlers of a finished run would still be called.
    EXPECT_TRUE(InventorySystem::ItemPick.Empty());
    EXPECT_TRUE(InventorySystem::ItemUse.Empty());
    EXPECT_TRUE(InventorySystem::ItemPurchase.Empty());
}

}  // namespace
