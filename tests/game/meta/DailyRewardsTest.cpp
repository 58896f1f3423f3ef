// The seven-day bonus and the daily spin in the shipped menu scene, on the
// test runtime's manual clock.
#include <cmath>
#include <map>

#include "../menu/MenuScene.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "game/inventory/InventoryDetail.h"
#include "game/meta/CheckDailyBonuns.h"
#include "game/meta/DailyBonusController.h"
#include "game/meta/DailyBonusUiController.h"
#include "game/meta/DailySpinManager.h"
#include "game/meta/DailySpinUIController.h"
#include "game/meta/ProbabilityController.h"

namespace menu_test {
namespace {

using Vendrel::DailySpinUIController;
using Vendrel::Enum::InventoryType;
using engine::TimeSpan;

// The last day of January, so that the next day falls in another month.
const engine::DateTime kStart(2027, 1, 31, 9, 0, 0);

// The menu scene with a clock the test sets by hand. SetUp writes the clock and the preferences
// before a test calls Open, because the menu reads them while it loads. Reload stands for a later
// visit: preferences carry over, and screens are looked up anew by the helpers.
struct Rewards : MenuScene {
    // The cast is unchecked and holds as long as GameRuntime runs on a ManualClock.
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(t.runtime.GetClock()); }
    void SetUp() override {
        // Otherwise Open would mark today's bonus as collected.
        bonusTaken = false;
        Clock().Set(kStart);
        // Keeps the start cash offer away; the test that wants it deletes this key.
        Prefs().SetInt("StartCashCollected", 1);
    }
    // A new menu load, `hours` after the last one.
    void Reload(double hours) {
        // The clock moves first, since the menu decides what is due while it loads.
        Clock().Advance(TimeSpan::FromHours(hours));
        engine::Scenes().LoadScene("MainMenu");
        t.Frames(2);
        menu = Vendrel::MainMenuController::Instance();
    }
    // A player who collected today: no bonus screen comes up over the spin.
    void CollectedToday() {
        // The same two values that a real collection leaves behind.
        Prefs().SetInt("HasLogin", 0);
        Prefs().SetString("LoginDayTime", Clock().Now().ToString());
    }
    static std::string DayPath(int day) { return "Canvas/Daily Bonus/Body/Days/Day " + std::to_string(day); }
    static bool Highlighted(int day) { return ActiveAt(DayPath(day) + "/Selected"); }
    static bool BonusOpen() { return ActiveAt("Canvas/Daily Bonus"); }
    static Vendrel::DailyBonusUiController* BonusScreen() {
        // Passing true also finds screens that are closed at the moment.
        return engine::FindObjectOfType<Vendrel::DailyBonusUiController>(true);
    }
    static DailySpinUIController* Spin() { return engine::FindObjectOfType<DailySpinUIController>(true); }
    static Vendrel::DailyBonusController* Wheel() {
        return engine::FindObjectOfType<Vendrel::DailyBonusController>(true);
    }
    Vendrel::Inventory::Details& Item(InventoryType type) {
        return *Generic::Instance()->ivDetail->getCurrentDetail(type);
    }
    // The default of -1 tells an amount that was never stored from a stored 0, so comparing with
    // it also proves the write.
    int StoredAmount(InventoryType type) { return Prefs().GetInt(Item(type).AmountKey(), -1); }
    // Lets the day on offer light up and collects it with a tap.
    void CollectOffered() {
        // Two seconds are 120 frames: one second until the screen opens, one more until the day
        // lights up.
        t.Frames(125);
        ASSERT_TRUE(BonusOpen());
        // The preference holds the last day collected, so after day 1 it is 1 and day 2 is on
        // offer.
        const int day = Prefs().GetInt("CurrentGiftCollected", 0) + 1;
        ASSERT_TRUE(Highlighted(day)) << day;
        At(DayPath(day))->GetComponent<engine::Button>()->Click();
    }
    void OpenSpin() {
        menu->OnFreeSpinButtonClick();
        t.Frames(2);
        ASSERT_TRUE(ActiveAt("Canvas/Free Spin"));
    }
    bool PlayEnabled() { return Spin()->playBtn->Interactable(); }
    // A wheel that can only land on `id`.
    void Rig(int id) { Wheel()->BonusItems = {{"rigged", id, 100.0f, 90.0f}}; }
};

// --- the seven-day bonus -----------------------------------------------------------

TEST_F(Rewards, FreshInstallOpensTheBonusAfterOneSecondAndLightsDayOneAfterTwo) {
    Open();
    // With the two frames run in Open this makes 57, just short of one second. The next 10 pass
    // it, and 60 more pass the second one.
    t.Frames(55);
    EXPECT_FALSE(BonusOpen());
    t.Frames(10);
    EXPECT_TRUE(BonusOpen());
    EXPECT_FALSE(Highlighted(1));
    EXPECT_TRUE(ActiveAt(DayPath(1) + "/Locked"));
    t.Frames(60);
    EXPECT_TRUE(Highlighted(1));
    EXPECT_TRUE(ActiveAt(DayPath(2) + "/Locked"));
}

TEST_F(Rewards, TheNextDayComesMoreThanADayAfterTheLastCollection) {
    Open();
    CollectOffered();
    EXPECT_EQ(Prefs().GetInt("CurrentGiftCollected"), 1);
    EXPECT_EQ(Prefs().GetInt("HasLogin", -1), 0);
    EXPECT_TRUE(ActiveAt(DayPath(1) + "/Unlocked"));
    Reload(23);
    // Long enough for a due bonus to have opened, so a closed screen is not just an early look.
    t.Frames(150);
    EXPECT_FALSE(BonusOpen());
    // 23 + 2 = 25 hours since the collection; the visit in between did not restart the wait.
    Reload(2);
    t.Frames(125);
    EXPECT_TRUE(BonusOpen());
    EXPECT_TRUE(ActiveAt(DayPath(1) + "/Unlocked"));
    EXPECT_TRUE(Highlighted(2));
}

TEST_F(Rewards, EachCalendarDayPaysItsRewardWithItsKeysInOneStep) {
    struct Case {
        int day;
        InventoryType item;
        bool purchase;  // else an amount
        int amount;
    };
    const Case cases[] = {{1, InventoryType::Grenade, false, 3}, {2, InventoryType::Health, false, 100},
                          {3, InventoryType::Pistol2, true, 0},  {5, InventoryType::Shotgun, true, 0},
                          {7, InventoryType::SMG, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Builds a player who has collected up to the day before and whose last collection is 30
        // hours old, so this day is due. For day 7 the stored count is 6.
        Prefs().SetInt("HasLogin", 0);
        Prefs().SetInt("CurrentGiftCollected", c.day - 1);
        Prefs().SetString("LoginDayTime", (Clock().Now() - TimeSpan::FromHours(30)).ToString());
        // The first case needs the full set-up of Open; later ones load the menu again without
        // moving the clock.
        if (!menu) Open(); else Reload(0);
        // Read after the load and compared as a difference, because amounts carry over from
        // earlier cases.
        const int before = Item(c.item).amount;
        CollectOffered();
        // A purchase stores 1 under the item's enum name, while an amount is added to what the
        // player had.
        if (c.purchase) {
            EXPECT_EQ(Prefs().GetInt(engine::EnumToString(c.item)), 1);
        } else {
            EXPECT_EQ(StoredAmount(c.item), before + c.amount);
        }
        // Running frames does not move the manual clock, so the two texts match exactly.
        EXPECT_EQ(Prefs().GetString("LoginDayTime"), Clock().Now().ToString());
    }
    // the seventh collection started the cycle again
    EXPECT_EQ(Prefs().GetInt("CurrentGiftCollected", -1), 0);
}

TEST_F(Rewards, ADayIsPaidOnceWhateverTheClockOrTheTapsDo) {
    Open();
    CollectOffered();
    const int grenades = StoredAmount(InventoryType::Grenade);
    // Calls the handler directly, past the button's state, so the handler itself has to refuse a
    // day already paid and one not yet due.
    BonusScreen()->RewardCollected_Day(1);  // a second tap, or a stale one
    BonusScreen()->RewardCollected_Day(2);
    EXPECT_EQ(StoredAmount(InventoryType::Grenade), grenades);
    EXPECT_EQ(Prefs().GetInt("CurrentGiftCollected"), 1);
    // A negative gap must not count as a day gone, nor may it replace the stored time: had the
    // first step stored the earlier clock, the second would find 47 hours gone and offer a day.
    for (double hours : {-48.0, 47.0, 24.0}) {  // wound back two days, one hour, then 23 h after the collection
        SCOPED_TRACE(hours);
        Reload(hours);
        t.Frames(150);
        EXPECT_FALSE(BonusOpen());
    }
    Reload(2);  // 25 h after the collection
    t.Frames(125);
    EXPECT_TRUE(Highlighted(2));
}

TEST_F(Rewards, AnUnreadableCollectionTimeOffersTheDayAndIsRewritten) {
    Prefs().SetInt("HasLogin", 0);
    Prefs().SetString("LoginDayTime", "yesterday-ish");
    Open();
    // Rewritten as the menu loads, before anything is collected. The day stays on offer even
    // though the stored time is now the present.
    EXPECT_EQ(Prefs().GetString("LoginDayTime"), kStart.ToString());
    CollectOffered();
    EXPECT_EQ(Prefs().GetInt("CurrentGiftCollected"), 1);
}

TEST_F(Rewards, ClosingTheBonusReturnsToTheMenuAndOffersTheStartCash) {
    // Undoes what SetUp stored, so the start cash is due but has to wait behind the bonus screen.
    Prefs().DeleteKey("StartCashCollected");
    Open();
    CollectOffered();
    EXPECT_FALSE(ActiveAt("Canvas/Welcome"));
    BonusScreen()->ClosePress();
    t.Frames(2);
    EXPECT_TRUE(ActiveAt("Canvas/Welcome"));
    EXPECT_TRUE(ActiveAt("Canvas/Main Menu"));
    EXPECT_FALSE(BonusOpen());
}

TEST_F(Rewards, TheMenuButtonOpensTheCalendarWithTheDayOnOfferOnlyWhenOneIs) {
    Open();
    t.Frames(125);
    BonusScreen()->ClosePress();  // closed without collecting
    t.Frames(2);
    menu->OnDailyBonusButtonClick();
    // Opened from the button, the day is lit within two frames instead of after two seconds.
    t.Frames(2);
    EXPECT_TRUE(Highlighted(1));
    CollectOffered();
    BonusScreen()->ClosePress();
    t.Frames(2);
    menu->OnDailyBonusButtonClick();
    t.Frames(2);
    EXPECT_TRUE(ActiveAt(DayPath(1) + "/Unlocked"));
    // Day 1 was collected just now, so the calendar opens without lighting the next day.
    EXPECT_FALSE(Highlighted(2));
}

// --- the daily spin ------------------------------------------------------------------

TEST_F(Rewards, OneFreeSpinADayUsedUpAndPaidWhenItStarts) {
    Open();
    OpenSpin();
    EXPECT_TRUE(PlayEnabled());
    Rig(5);
    // Prize 5 is 20 of the shield, hence the + 20 below.
    const int shield = Item(InventoryType::Shield).amount;
    Spin()->ButtonPressed("Play");
    // before the arrow has moved at all
    EXPECT_EQ(Prefs().GetInt("DailyLoginDay1isClaimed"), 1);
    // The spin marks day 1 as claimed and moves the counter on to 2 in the same call.
    EXPECT_EQ(Prefs().GetInt("DailyLoginDay"), 2);
    EXPECT_EQ(StoredAmount(InventoryType::Shield), shield + 20);
    EXPECT_FALSE(PlayEnabled());
    Spin()->ButtonPressed("Play");  // nothing more today
    EXPECT_EQ(StoredAmount(InventoryType::Shield), shield + 20);
    // A visit after 23 hours finds the button off, and one after 25 finds it on.
    Reload(23);
    OpenSpin();
    EXPECT_FALSE(PlayEnabled());
    Reload(2);
    OpenSpin();
    EXPECT_TRUE(PlayEnabled());
}

TEST_F(Rewards, TheFirstDaysSpinWaitsForThePlayerAcrossLaunches) {
    Open();
    // The first spin needs no waiting time and does not lapse when left unused.
    Reload(3);
    OpenSpin();
    EXPECT_TRUE(PlayEnabled());
    Prefs().SetString("DailyLoginTime", "garbage");  // unreadable: counted as a day gone
    // Past the first day a spin depends on the time gone by, so the button is on here because of
    // the unreadable time.
    Prefs().SetInt("DailyLoginDay", 4);
    Reload(0);
    OpenSpin();
    EXPECT_TRUE(PlayEnabled());
}

TEST_F(Rewards, LeavingMidSpinKeepsThePrizeAndDoesNotGiveTheSpinBack) {
    Open();
    OpenSpin();
    Rig(3);
    const int grenades = Item(InventoryType::Grenade).amount;
    Spin()->ButtonPressed("Play");
    t.Frames(60);
    // Makes sure the wheel is still turning; otherwise leaving would not test an interrupted spin.
    ASSERT_TRUE(Wheel()->Spinning());
    menu->OnBackToMainMenu();
    t.Frames(2);
    EXPECT_EQ(StoredAmount(InventoryType::Grenade), grenades + 1);
    OpenSpin();
    EXPECT_FALSE(PlayEnabled());
    EXPECT_TRUE(ActiveAt("Canvas/Free Spin/Body/Reward"));
    EXPECT_EQ(TextAt("Canvas/Free Spin/Body/Reward/Panel/Text"), "You have got 1 (One) Explosive Grenade");
    // The reopened screen shows the reward that was paid at the start, and showing it must not pay
    // again.
    EXPECT_EQ(StoredAmount(InventoryType::Grenade), grenades + 1);
}

TEST_F(Rewards, APaidSpinCostsTwoHundredAndShortCashOpensTheStore) {
    Open();
    OpenSpin();
    Rig(3);
    // One short of the price of 200: nothing is taken and the store opens instead.
    Prefs().SetInt("GameCash", 199);
    Spin()->ButtonPressed("buySpin");
    t.Frames(2);
    EXPECT_EQ(StoredCash(), 199);
    EXPECT_EQ(menu->CurrentIndex(), menu->screenIndex.store);
    Prefs().SetInt("GameCash", 200);
    OpenSpin();
    const int grenades = Item(InventoryType::Grenade).amount;
    Spin()->ButtonPressed("buySpin");
    EXPECT_EQ(StoredCash(), 0);
    EXPECT_EQ(StoredAmount(InventoryType::Grenade), grenades + 1);
    EXPECT_EQ(Prefs().GetInt("DailyLoginDay", 1), 1);  // paid spins leave the day alone
    // While the wheel turns both buttons are off, even though today's free spin is still unused.
    EXPECT_TRUE(PlayEnabled() == false && !Spin()->buyspinBtn->Interactable());
}

TEST_F(Rewards, EveryPrizeOnTheWheelIsPaid) {
    Open();
    OpenSpin();
    std::map<int, int> seen;
    for (const auto& slot : Wheel()->BonusItems) {
        SCOPED_TRACE(slot.ID);
        ++seen[slot.ID];
        const DailySpinUIController::Prize* prize = DailySpinUIController::Find(slot.ID);
        ASSERT_NE(prize, nullptr);
        Rig(slot.ID);
        // Covers the price of 200 and leaves 800, to which a cash prize is added.
        Prefs().SetInt("GameCash", 1000);
        // Cash has no item detail to read, so it is checked through the wallet instead.
        const int before = prize->item == InventoryType::Cash ? 0 : Item(prize->item).amount;
        Spin()->ButtonPressed("buySpin");
        if (prize->item == InventoryType::Cash)
            EXPECT_EQ(StoredCash(), 800 + prize->amount);
        else
            EXPECT_EQ(StoredAmount(prize->item), before + prize->amount);
        ASSERT_TRUE(Wheel()->Settle());
        Spin()->spinComplete(slot.ID, false);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(Rewards, TheArrowStopsOnTheSlotOfThePrize) {
    // The spin runs far beyond the one second after which a due bonus would open.
    CollectedToday();
    Open();
    OpenSpin();
    Spin()->ButtonPressed("Play");
    // The prize is drawn when the spin starts, so its ID is known before the arrow stops.
    const int id = Wheel()->id;
    int frames = 0;
    // The limit of 3600 frames, one minute, keeps a wheel that never stops from hanging the test.
    while (Wheel()->Spinning() && frames < 60 * 60) {
        t.Frames(1);
        ++frames;
    }
    ASSERT_FALSE(Wheel()->Spinning());
    EXPECT_TRUE(ActiveAt("Canvas/Free Spin/Body/Reward"));
    EXPECT_EQ(TextAt("Canvas/Free Spin/Body/Reward/Panel/Text"), DailySpinUIController::Find(id)->text);
    // The pointer sits over the slot whose prize it is.
    int slot = 0;
    // Slots are 45 degrees apart and their index runs against the angle: 90 gives (360 - 90) / 45
    // = 6, which is the object Slot 7. An angle of 0 gives 8, which the remainder turns into index
    // 0.
    const auto& items = Wheel()->BonusItems;
    for (const auto& item : items)
        if (item.ID == id) slot = int(std::lround((360.0f - item.Angle) / 45.0f)) % 8;
    const engine::Vec3 centre = At("Canvas/Free Spin/Body/Wheel")->transform()->Position();
    const engine::Vec3 pointer = At("Canvas/Free Spin/Body/Wheel/Arrow/Pointer")->transform()->Position() - centre;
    const engine::Vec3 label =
        At("Canvas/Free Spin/Body/Wheel/Slot " + std::to_string(slot + 1))->transform()->Position() - centre;
    // The dot product of unit vectors is the cosine of the angle between them. 0.95 allows about
    // 18 degrees, less than half a slot, so a neighbouring slot cannot pass.
    EXPECT_GT(glm::dot(glm::normalize(pointer), glm::normalize(label)), 0.95f);
}

TEST_F(Rewards, ChancesAboveOneDrawNothingAndSpendNothing) {
    Open();
    OpenSpin();
    // 60 + 60 percent makes 1.2, above the whole.
    Wheel()->BonusItems = {{"a", 1, 60.0f, 0.0f}, {"b", 3, 60.0f, 45.0f}};
    Spin()->ButtonPressed("Play");
    EXPECT_TRUE(t.runtime.Log().Contains("Overall probability is greater than 1"));
    // A failed draw leaves the day unclaimed, yet the buttons are off while the wheel holds such a
    // list.
    EXPECT_EQ(Prefs().GetInt("DailyLoginDay1isClaimed"), 0);
    EXPECT_FALSE(PlayEnabled());
    EXPECT_FALSE(Spin()->buyspinBtn->Interactable());
    Spin()->ButtonPressed("buySpin");
    // StoredCash falls back to 100 when nothing is stored, so the wallet is untouched.
    EXPECT_EQ(StoredCash(), 100);
}

TEST(ProbabilityController, SharesFollowTheWeightsAndHalvesAddUpToOne) {
    testing_support::GameRuntime t;
    engine::Scenes().LoadScene("MainMenu");
    auto* wheel = engine::FindObjectOfType<Vendrel::DailyBonusController>(true);
    ASSERT_NE(wheel, nullptr);
    // A copy, so whatever the draws do to the order of the list stays out of the wheel.
    std::vector<Vendrel::BonusItem> items = wheel->BonusItems;
    // A fixed seed gives the same draws in each run, so the shares cannot pass one time and fail
    // the next.
    t.runtime.Rand().Seed(16);
    std::map<int, int> hits;
    constexpr int kDraws = 100'000;
    for (int i = 0; i < kDraws; ++i) {
        const int k = Vendrel::ProbabilityController::ChoiceRandom(items);
        ASSERT_GE(k, 0);
        ++hits[items[std::size_t(k)].ID];
    }
    for (const auto& item : items) {
        SCOPED_TRACE(item.ID);
        // With 100,000 draws the usual spread of a share is below 0.002, so 0.01 leaves ample
        // room.
        EXPECT_NEAR(double(hits[item.ID]) / kDraws, item.Percent(), 0.01);
    }
    // After the draws the list has to be in falling order of chance; equal neighbours are allowed.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_GE(items[i - 1].Percent(), items[i].Percent());
    // 0.5 + 0.5 is exactly 1 in floating point and still draws, while 0.5 + 0.6 exceeds it and
    // gives -1.
    EXPECT_GE(Vendrel::ProbabilityController::GetRandom({0.5f, 0.5f}), 0);
    EXPECT_EQ(Vendrel::ProbabilityController::GetRandom({0.5f, 0.6f}), -1);
}

}  // namespace
}  // namespace menu_test
