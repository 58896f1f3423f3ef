/*
 * Checks how Generic and GameData keep cash, experience, life line and unlocked mission in step
 * with the preferences. Called without an argument, Cash, Xp and LifeLine read; called with one,
 * they add it to the stored value and write the sum back. The tests therefore change the store
 * directly, call the wallet and compare both sides, including at the limits of each value. Enum
 * names and the sound icon are checked at the end without the shared fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "engine/core/Api.h"
#include "game/GameTypes.h"
#include "game/data/Generic.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TestRuntime;

// A runtime with the game's types and one Generic holding a fresh GameData.
struct Wallet : ::testing::Test {
    TestRuntime t{Vendrel::RegisterGameTypes};
    Vendrel::GameData data;
    Generic* generic = nullptr;

    // The object is kept inactive while the component is added, so that Generic wakes with its
    // gameData already set.
    void SetUp() override {
        t.runtime.Objects().Add(data);
        auto* go = t.runtime.CreateObject("Generic");
        go->SetActive(false);
        generic = go->AddComponent<Generic>();
        generic->gameData = &data;
        go->SetActive(true);
    }
    // The data is declared after the runtime and so is destroyed before it; it must be taken out
    // of the runtime's objects while it still exists.
    void TearDown() override { t.runtime.Objects().Remove(data); }
    engine::PrefStore& prefs() { return t.runtime.Prefs(); }
};

TEST_F(Wallet, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(generic->Cash(), 100);
    EXPECT_EQ(generic->Xp(), 5);
    EXPECT_FLOAT_EQ(generic->LifeLine(), 10.0f);
    EXPECT_EQ(prefs().GetInt("GameLevel", 0), 0);
    EXPECT_EQ(data.UnlockedMission(), 1);
    EXPECT_EQ(generic->GetUnlockMission(), 1);
}

// The argument is a signed change, not a new balance: 1000 and -250 give 750.
TEST_F(Wallet, CashAddsOnAssignAndIsStored) {
    prefs().SetInt("GameCash", 1000);
    generic->Cash(-250);
    EXPECT_EQ(prefs().GetInt("GameCash"), 750);
    EXPECT_EQ(generic->Cash(), 750);
}

TEST_F(Wallet, ZeroBalanceIsReadAgainFromTheStore) {
    generic->Cash(-100);
    EXPECT_EQ(generic->Cash(), 0);
    prefs().SetInt("GameCash", 40);  // 0 marks an empty cache, so the store is consulted
    EXPECT_EQ(generic->Cash(), 40);
}

// The sum is built on the stored 150, not on the default of 5, and tempXp follows it.
TEST_F(Wallet, XpAddsToWhatIsStored) {
    prefs().SetInt("GameXP", 150);
    generic->Xp(100);
    EXPECT_EQ(prefs().GetInt("GameXP"), 250);
    EXPECT_EQ(generic->tempXp, 250);
}

// 2147483600 is 47 below the largest int, so adding 500 must stop at the limit instead of wrapping
// to a negative balance. The same holds downwards, where -2147483600 is 48 above the smallest.
TEST_F(Wallet, BalanceAndExperienceHoldAtTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    prefs().SetInt("GameCash", 2147483600);
    generic->Cash(500);
    EXPECT_EQ(prefs().GetInt("GameCash"), kMax);
    prefs().SetInt("GameCash", -2147483600);
    generic->Cash(-500);
    EXPECT_EQ(generic->Cash(), kMin);
    prefs().SetInt("GameXP", kMax - 10);
    generic->Xp(100);
    EXPECT_EQ(prefs().GetInt("GameXP"), kMax);
}

// The first read makes the wallet know 100. After the store changes to 2000, adding 100 must give
// 2100; a sum built on the remembered value would give 200 and lose the other writer's cash.
TEST_F(Wallet, AnotherWriterOfTheBalanceIsNeverOverwritten) {
    EXPECT_EQ(generic->Cash(), 100);
    prefs().SetInt("GameCash", 2000);  // another copy of the game, or a grant elsewhere
    EXPECT_EQ(generic->Cash(), 2000);
    generic->Cash(100);
    EXPECT_EQ(prefs().GetInt("GameCash"), 2100);
}

TEST_F(Wallet, StoredMissionOutsideTheCareerIsHeldInside) {
    data.detail.totalMissions = 10;
    // With ten missions the range is 1 to 10, so -5 and 0 become 1, 99 becomes 10 and 7 stays.
    for (const auto& [stored, held] : {std::pair{-5, 1}, {0, 1}, {7, 7}, {99, 10}}) {
        prefs().SetInt("UnlockedMission", stored);
        data.SetUnlockedMission();
        EXPECT_EQ(data.UnlockedMission(), held) << stored;
    }
}

TEST_F(Wallet, LifeLineAddsAndClamps) {
    struct Case {
        float start, add, stored;
    };
    // The life line is held between 0 and 10: 8 + 5 stops at 10, 8 - 20 stops at 0, and 4 + 1.5
    // fits and is stored as 5.5.
    for (const Case& c : {Case{8.0f, 5.0f, 10.0f}, Case{8.0f, -20.0f, 0.0f}, Case{4.0f, 1.5f, 5.5f}}) {
        prefs().SetFloat("LifeLine", c.start);
        generic->LifeLine(c.add);
        EXPECT_FLOAT_EQ(prefs().GetFloat("LifeLine"), c.stored) << c.start << " + " << c.add;
    }
}

TEST_F(Wallet, MissionCompletionUnlocksOnlyTheNextNewMission) {
    struct Case {
        int unlocked, total, completed;
        int expectUnlocked;
        bool expectWrite;
    };
    // In order: replaying mission 3 with 5 unlocked changes nothing; completing 5 unlocks 6;
    // completing the last of ten has nothing left to unlock; and completing 1 of 3 unlocks 2.
    const Case cases[] = {{5, 10, 3, 5, false}, {5, 10, 5, 6, true}, {10, 10, 10, 10, false}, {1, 3, 1, 2, true}};
    for (const Case& c : cases) {
        // The store is emptied and the unlocked mission set in the data alone, so the key can
        // exist afterwards just because MissionCompleted wrote it.
        prefs().DeleteAll();
        data.detail.unlockedMission = c.unlocked;
        data.detail.totalMissions = c.total;
        data.detail.selectedMission.No = c.completed;
        data.MissionCompleted();
        EXPECT_EQ(data.UnlockedMission(), c.expectUnlocked) << "mission " << c.completed;
        EXPECT_EQ(prefs().HasKey("UnlockedMission"), c.expectWrite);
        if (c.expectWrite) {
            // This key trails the unlocked mission by one: with 6 unlocked it holds 5, the mission
            // just completed.
            EXPECT_EQ(prefs().GetInt("current Level"), c.expectUnlocked - 1);
        }
    }
}

TEST_F(Wallet, BonusWeaponForTheUnlockedMissionElseOne) {
    // The entry gives weapon number 7 for mission 2. While mission 1 is the unlocked one nothing
    // matches, so the result is 1 and the purchase type is None.
    data.bonusWeapons = {{"a", 2, 7, Vendrel::Enum::InventoryType::SMG}};
    EXPECT_EQ(generic->GetBonusWeapon(), 1);
    EXPECT_EQ(generic->bonusPurchaseType, Vendrel::Enum::InventoryType::None);
    data.detail.unlockedMission = 2;
    EXPECT_EQ(generic->GetBonusWeapon(), 7);
    EXPECT_EQ(generic->bonusPurchaseType, Vendrel::Enum::InventoryType::SMG);
}

TEST_F(Wallet, SecondGenericRemovesItselfAndTheFirstSurvivesSceneLoads) {
    auto* second = t.runtime.CreateObject("Generic 2")->AddComponent<Generic>();
    // The Ref turns false when its object is destroyed, so it can be tested after the frame, when
    // the raw pointer may no longer be used.
    engine::Ref<Generic> secondRef(second);
    t.Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Generic::Instance(), generic);
    EXPECT_EQ(generic->gameObject()->GetScene(), &t.runtime.Scenes().Persistent());
}

TEST(EnumTexts, MemberNamesAreExact) {
    using Vendrel::Enum::InventoryType;
    EXPECT_EQ(engine::EnumToString(InventoryType(11)), "SCrifle");
    EXPECT_EQ(engine::EnumToString(InventoryType(13)), "M64C");
    EXPECT_EQ(engine::EnumToString(Vendrel::Enum::InventoryUpgradeType(1)), "ClipSize");
    EXPECT_EQ(int(InventoryType::None), 100);
    // A value without a name comes back as its digits instead of an empty text.
    EXPECT_EQ(engine::EnumToString(InventoryType(30)), "30");  // not a member
    EXPECT_EQ(engine::EnumToString(Vendrel::Enum::InventoryGroup(2)), "2");
}

}  // namespace

namespace {

// The icon stands for what a press would do: with sound on, the off icon is returned.
TEST(SoundIcon, TheToggleShowsTheOtherState) {
    testing_support::TestRuntime t;
    Vendrel::GameData data;
    engine::Sprite on, off;
    for (engine::Object* o : std::initializer_list<engine::Object*>{&data, &on, &off}) t.runtime.Objects().Add(*o);
    data.detail.SoundOnIcon = &on;
    data.detail.SoundOffIcon = &off;
    EXPECT_EQ(data.getSoundIcon(true), &off);
    EXPECT_EQ(data.getSoundIcon(false), &on);
    // These objects are destroyed before the runtime declared above them, so they have to be
    // removed from it first.
    for (engine::Object* o : std::initializer_list<engine::Object*>{&data, &on, &off}) t.runtime.Objects().Remove(*o);
}

}  // namespace
