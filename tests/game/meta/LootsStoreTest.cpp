// The loot-box screen of the shipped menu on a manual clock: which box a date
// offers, what collecting credits, and what a wound-back or damaged clock
// leaves. Days of the content: 1 Grenade + Health, 2 Cash + Grenade, ... 7.
#include "../menu/MenuScene.h"
#include "engine/platform/Clock.h"
#include "game/inventory/InventoryDetail.h"
#include "game/meta/LootsStore.h"

namespace menu_test {
namespace {

using Vendrel::Enum::InventoryType;
using Vendrel::Inventory::LootsStore;

const engine::DateTime kDay1(2027, 1, 30, 9, 0, 0);
const engine::TimeSpan kDay = engine::TimeSpan(engine::TimeSpan::kPerDay);

struct Loot : MenuScene {
    LootsStore* store = nullptr;

    void SetUp() override { Clock().Set(kDay1); }
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(t.runtime.GetClock()); }
    // The menu, then its loot screen.
    void OpenLoot() {
        Open();
        menu->OnLootsButtonClick();
        t.Frames(2);
        store = engine::FindObjectOfType<LootsStore>();
        ASSERT_NE(store, nullptr);
    }
    void Reenter() {
        menu->OnMenuButtonClick();
        t.Frames(2);
        menu->OnLootsButtonClick();
        t.Frames(2);
    }
    void Seconds(double s) { t.Frames(int(s * 60.0 + 0.5)); }
    // Open, wait for the deal, collect, wait for the cards to fly home.
    void TakeBox() {
        store->Open();
        Seconds(2.2);
        store->CollectItems();
        Seconds(2.5);
    }
    int Amount(InventoryType type) {
        return Generic::Instance()->ivDetail->getCurrentDetail(type)->amount;
    }
    bool Offered() { return store->loots.IsAvailable && ActiveAt("Canvas/Loot Store/Body/Open"); }
    std::string DayTitle(int i) { return store->loots.mainItemsList[std::size_t(i)]->Title->Value(); }
};

TEST_F(Loot, OneBoxPerLaterDateAndTheClockCountsToTheNext) {
    OpenLoot();
    EXPECT_TRUE(Offered());
    EXPECT_EQ(store->loots.CurrentIndex, 0);
    EXPECT_EQ(DayTitle(0), "Supplies");
    EXPECT_EQ(Prefs().GetInt("LootsDay"), 0);

    TakeBox();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(DayTitle(0), "Collected");
    EXPECT_EQ(TextAt("Canvas/Loot Store/Body/Timer"), "15 : 00 : 00");
    Clock().Set(engine::DateTime(2027, 1, 30, 23, 59, 50));
    t.Frames(1);
    EXPECT_EQ(TextAt("Canvas/Loot Store/Body/Timer"), "00 : 00 : 10");

    // later the same date: nothing new, the position stays
    Clock().Set(kDay1 + engine::TimeSpan::FromHours(14));
    Reenter();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(Prefs().GetInt("LootsDay"), 0);

    // the next date, on the open screen: day 2
    Clock().Set(kDay1 + kDay);
    t.Frames(1);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(store->loots.CurrentIndex, 1);
    EXPECT_EQ(DayTitle(0), "Collected");
    EXPECT_EQ(DayTitle(1), "Cash Stash");
}

TEST_F(Loot, CollectCreditsEachCardOnceWithTheMarkInOneCommit) {
    OpenLoot();
    const int grenades = Amount(InventoryType::Grenade), health = Amount(InventoryType::Health);
    store->Open();
    Seconds(2.2);
    // dealt, not yet collected: nothing is credited or marked
    EXPECT_EQ(Amount(InventoryType::Grenade), grenades);
    EXPECT_FALSE(Prefs().HasKey("LootsOpenedDate"));
    store->CollectItems();
    store->CollectItems();  // a second tap while the cards fly home
    EXPECT_EQ(Amount(InventoryType::Grenade), grenades + 2);
    EXPECT_EQ(Amount(InventoryType::Health), health + 25);
    EXPECT_EQ(Prefs().GetInt("GrenadeGrenades"), grenades + 2);
    EXPECT_EQ(Prefs().GetInt("LootsOpenedDate"), 20270130);
    Seconds(2.5);
    store->Open();
    Seconds(2.2);
    store->CollectItems();
    EXPECT_EQ(Amount(InventoryType::Grenade), grenades + 2);

    // day 2 holds cash: it reaches the wallet and the top bar
    Clock().Set(kDay1 + kDay);
    Seconds(1);
    const int cash = StoredCash();
    TakeBox();
    EXPECT_EQ(StoredCash(), cash + 250);
    EXPECT_EQ(TextAt("Canvas/Top Bar/Cash/Value"), std::to_string(cash + 250));
}

TEST_F(Loot, LeavingBeforeCollectKeepsTheBoxUntaken) {
    OpenLoot();
    const int grenades = Amount(InventoryType::Grenade);
    store->Open();
    Seconds(1.8);  // mid-deal
    Reenter();
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Amount(InventoryType::Grenade), grenades);
    EXPECT_TRUE(store->itemsList.empty());
    TakeBox();
    EXPECT_EQ(Amount(InventoryType::Grenade), grenades + 2);
}

TEST_F(Loot, AClockWoundBackGivesNothingAndAYearLaterIsANewDate) {
    OpenLoot();
    TakeBox();
    struct Case {
        const char* name;
        engine::DateTime when;
        bool offered;
        int position;
    };
    const Case cases[] = {
        {"a day back", kDay1 - kDay, false, 0},
        {"a month back", kDay1 - engine::TimeSpan::FromDays(31), false, 0},
        {"the same date again", kDay1 + engine::TimeSpan::FromHours(3), false, 0},
        // the same day of the year, a year on: a later date, one box
        {"a year later", engine::DateTime(2028, 1, 30, 9, 0, 0), true, 1},
        {"back to the first date", kDay1, false, 1},
    };
    for (const Case& c : cases) {
        Clock().Set(c.when);
        Reenter();
        EXPECT_EQ(Offered(), c.offered) << c.name;
        EXPECT_EQ(Prefs().GetInt("LootsDay"), c.position) << c.name;
    }
}

TEST_F(Loot, PastTheLastDayEveryDayIsCollectedAndTheFirstDaysBoxIsOffered) {
    Prefs().SetInt("LootsDay", 6);
    Prefs().SetInt("LootsVisitDate", 20270129);
    OpenLoot();
    EXPECT_EQ(store->loots.CurrentIndex, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(DayTitle(i), "Collected") << i;
    ASSERT_TRUE(Offered());
    ASSERT_NE(store->currentDay, nullptr);
    EXPECT_EQ(store->currentDay->NO, 1);
}

TEST_F(Loot, ADamagedStoredDateCountsAsNone) {
    Prefs().SetInt("LootsOpenedDate", 20271399);
    Prefs().SetString("LootsVisitDate", "yesterday");
    OpenLoot();
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Prefs().GetInt("LootsVisitDate"), 20270130);
}

TEST_F(Loot, TeasersShowHintMaxDifferentItemsOrAllOfThem) {
    OpenLoot();
    auto shown = [&] {
        int n = 0;
        for (const auto& teaser : store->loots.hintItemsList) n += teaser->gameObject()->ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(store->loots.hintItemsList.size(), Generic::Instance()->ivDetail->ivList.size());
    EXPECT_EQ(shown(), 5);
    store->loots.hintMax = 100;
    store->loots.OnMainItemClick(1);
    EXPECT_EQ(shown(), int(store->loots.hintItemsList.size()));
}

}  // namespace
}  // namespace menu_test
