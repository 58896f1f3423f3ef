/*
 * Builds weapon records in memory, acts on them and compares the results with the preference
 * store. Weapon and Up make a Details with its upgrades; the tests then buy, raise or count videos
 * and read back both the record and the stored keys. Purchases, upgrade levels and video counts go
 * to the store at once, while the amount stays in the record. Upgrades are fetched through
 * getUpgrade, which stamps the owner's type on them.
 */
#include <gtest/gtest.h>

#include "game/inventory/Details.h"
#include "support/TestRuntime.h"

namespace {

using Vendrel::Enum::InventoryType;
using Vendrel::Enum::InventoryUpgradeType;
using Vendrel::Inventory::Details;

struct Item : ::testing::Test {
    testing_support::TestRuntime t;
    engine::PrefStore& prefs() { return t.runtime.Prefs(); }

    static Details Weapon(InventoryType type, std::vector<Details::Upgrade> upgrades = {}) {
        Details d;
        d.type = type;
        d.upgradeList = std::move(upgrades);
        return d;
    }
    static Details::Upgrade Up(InventoryUpgradeType type, float tempValue = 0.0f, float startValue = 0.0f,
                               float factor = 1.0f) {
        Details::Upgrade u;
        u.type = type;
        u.tempValue = tempValue;
        u.StartValue = startValue;
        u.Factor = factor;
        return u;
    }
};

TEST_F(Item, StoredKeysUseTheExactMemberTexts) {
    struct Case {
        InventoryType type;
        InventoryUpgradeType upgrade;
        const char* purchaseKey;
        const char* upgradeKey;
        const char* videoKey;
    };
    const Case cases[] = {
        {InventoryType::SCrifle, InventoryUpgradeType::ClipSize, "SCrifle", "SCrifleClipSize", "SCrifleVideoPrice"},
        {InventoryType::M64C, InventoryUpgradeType::Damage, "M64C", "M64CDamage", "M64CVideoPrice"},
        {InventoryType::Pistol, InventoryUpgradeType::Damage, "Pistol", "PistolDamage", "PistolVideoPrice"},
    };
    for (const Case& c : cases) {
        prefs().DeleteAll();
        Details d = Weapon(c.type, {Up(c.upgrade)});
        d.Purchased();
        // The argument plays no part in a raise: passing 0 still moves the level from 0 to 1.
        // CompletedVideo below treats its argument the same way.
        d.getUpgrade(c.upgrade)->Value(0.0f);
        d.CompletedVideo(0);
        EXPECT_EQ(prefs().GetInt(c.purchaseKey), 1) << c.purchaseKey;
        EXPECT_EQ(prefs().GetInt(c.upgradeKey), 1) << c.upgradeKey;
        EXPECT_EQ(prefs().GetInt(c.videoKey), 1) << c.videoKey;
        EXPECT_TRUE(t.runtime.Log().Contains(std::string("Purchase ") + c.purchaseKey));
    }
}

TEST_F(Item, PurchaseIsStoredAtOnceAndAddsOnePortion) {
    Details d = Weapon(InventoryType::SMG);
    d.amount = 5;
    d.pickAmount = 60;
    d.Purchased();
    EXPECT_TRUE(d.purchased);
    EXPECT_EQ(d.amount, 65);
    EXPECT_EQ(prefs().GetInt("SMG"), 1);
    EXPECT_FALSE(prefs().HasKey("Compact SMGBullets"));  // amounts wait for the next save
}

TEST_F(Item, GetUpgradeFindsTheFirstOfItsKindAndNamesItsOwner) {
    Details d = Weapon(InventoryType::Sniper, {Up(InventoryUpgradeType::Range, 1.0f), Up(InventoryUpgradeType::Damage),
                                               Up(InventoryUpgradeType::Range, 2.0f)});
    // The result points into d.upgradeList, so growing that vector would invalidate it. The two
    // Range entries differ only in tempValue, and comparing addresses shows which one was
    // returned.
    Details::Upgrade* range = d.getUpgrade(InventoryUpgradeType::Range);
    ASSERT_EQ(range, &d.upgradeList[0]);
    EXPECT_EQ(range->ivType, InventoryType::Sniper);
    EXPECT_EQ(d.getUpgrade(InventoryUpgradeType::ClipSize), nullptr);
}

TEST_F(Item, UpgradeValueIsSteadyBetweenRaisesAndEachRaiseAddsFactorTimesStartTimesLevel) {
    Details d = Weapon(InventoryType::Pistol, {Up(InventoryUpgradeType::Damage, 10.0f, 4.0f, 0.5f)});
    Details::Upgrade& u = *d.getUpgrade(InventoryUpgradeType::Damage);
    float expected = 10.0f;
    // Factor times start is 2, so levels 0 to 4 read 10, 12, 16, 22 and 30. Each level is read
    // twice because a getter that added its bonus into the record would drift on the second read.
    for (int level = 0; level <= 4; ++level) {
        EXPECT_FLOAT_EQ(u.Value(), expected) << "level " << level;
        EXPECT_FLOAT_EQ(u.Value(), expected) << "second read at level " << level;
        EXPECT_EQ(u.Index, level);
        u.Value(123.0f);  // the assigned value is ignored: one raise
        expected += 0.5f * 4.0f * float(level + 1);
    }
    EXPECT_EQ(prefs().GetInt("PistolDamage"), 5);
    // The level lives in the store, not in the record.
    prefs().SetInt("PistolDamage", 2);
    // Level 2 gives 10 + 2 + 4 = 16, down from level 5, so the value is worked out again from the
    // stored level on each read.
    EXPECT_FLOAT_EQ(u.Value(), 10.0f + 2.0f * (1 + 2));
    EXPECT_EQ(u.Index, 2);
}

TEST_F(Item, UpgradePriceStartsAt500AndRises500PerRaise) {
    Details d = Weapon(InventoryType::Carbine, {Up(InventoryUpgradeType::Range)});
    Details::Upgrade& u = *d.getUpgrade(InventoryUpgradeType::Range);
    EXPECT_EQ(u.getUpgradePrice(), 500);
    u.Value(0.0f);
    u.Value(0.0f);
    // The price is 500 times the level plus one: 500 at level 0 and 1500 after two raises.
    EXPECT_EQ(u.getUpgradePrice(), 1500);
    EXPECT_EQ(u.Index, 2);
}

TEST_F(Item, EveryAssignmentOfCompletedVideoCountsOne) {
    Details d = Weapon(InventoryType::RPG);
    EXPECT_EQ(d.CompletedVideo(), 0);
    // Three different arguments tell counting from storing or summing: a sum would end at 4 and a
    // plain store at -3, but the count is 3.
    for (int v : {0, 7, -3}) d.CompletedVideo(v);
    EXPECT_EQ(d.CompletedVideo(), 3);
    EXPECT_EQ(prefs().GetInt("RPGVideoPrice"), 3);
}

}  // namespace
