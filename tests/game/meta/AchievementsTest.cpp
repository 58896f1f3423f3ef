/*
 * Reports kills and inventory events to the achievements manager and checks progress, completion,
 * the banner, collecting and the saved file. A report goes to the first unfinished achievement of
 * its type and is saved, and a manager made later reads that file in Start. The fixture therefore
 * runs one frame after creating the manager, before a test touches its progress. The file format
 * is also tested on its own through Parse and Serialize, and saving is tested in a forked process
 * that gets killed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Api.h"
#include "game/inventory/InventorySystem.h"
#include "game/meta/AchievementsManager.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::Achievements::AchievementsManager;
using Vendrel::Achievements::ItemValue;
using Vendrel::Achievements::Type;

// The shipped manager and achievements list: First Blood (10 kills), then
// Survivor (50 kills), ...; Boot Camp (tutorial); Armed (1 weapon), ...
struct Achievements : ::testing::Test {
    testing_support::GameRuntime t;
    AchievementsManager* manager = nullptr;

    void SetUp() override { Make(); }
    // Also called in the middle of a test to play a new launch: the runtime and its stored files
    // stay, the manager is new.
    void Make() {
        auto tmpl = t.runtime.GetContent().Template("templates/AchievementsManager.json");
        ASSERT_TRUE(tmpl);
        manager = engine::Instantiate(*tmpl)->GetComponent<AchievementsManager>();
        t.Frames(1);  // Start loads the file
    }
    // The reference points into the current manager's data, so fetch it again after Make.
    ItemValue& At(std::size_t i) { return manager->data->gameAchievements[i].values; }
    void Kill(int n) {
        for (int i = 0; i < n; ++i) manager->UpdateAchievements(Type::EnemyKill, 1);
    }
    // Null while no banner hangs on the canvas.
    engine::GameObject* Banner() {
        auto* canvas = manager->bannerCanvas.Get();
        return canvas && canvas->transform()->ChildCount() ? canvas->transform()->GetChild(0)->gameObject() : nullptr;
    }
};

TEST_F(Achievements, KillsFillTheFirstTierThenFlowToTheNextWithOneBanner) {
    Kill(9);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_FALSE(At(0).isCompleted);
    Kill(1);
    EXPECT_EQ(At(0).current, 10);
    EXPECT_TRUE(At(0).isCompleted);  // at once, not when a row draws it
    ASSERT_NE(Banner(), nullptr);
    EXPECT_EQ(manager->CompletedCount(), 1);
    // The eleventh kill leaves the full tier at 10 and gives the next one 1, not 11: tiers do not
    // share their count.
    Kill(1);
    EXPECT_EQ(At(0).current, 10);
    EXPECT_EQ(At(1).current, 1);
    EXPECT_EQ(manager->bannerCanvas->transform()->ChildCount(), 1);
}

TEST_F(Achievements, AReachedAchievementCountsAfterARestart) {
    Kill(10);
    t.runtime.DestroyImmediate(manager->gameObject());
    // The next launch starts from the configured progress and reads the file.
    Make();
    manager->ShowStartDetail(nullptr);
    EXPECT_EQ(manager->CompletedCount(), 1);
    EXPECT_EQ(manager->CollectedCount(), 0);
}

TEST_F(Achievements, ReportsOfATypeWithNothingOpenWriteNothing) {
    manager->UpdateAchievements(Type::Online, 1);
    // Neither loading at start nor a report that nothing takes may create the file.
    EXPECT_FALSE(t.runtime.Data().Exists(manager->fileName));
}

TEST_F(Achievements, CollectPaysOnceAndMovesTheCount) {
    Kill(10);
    manager->ShowStartDetail(nullptr);
    EXPECT_FALSE(manager->Collect(1));  // not reached
    EXPECT_TRUE(manager->Collect(0));
    EXPECT_FALSE(manager->Collect(0));
    // The completed count covers rewards still waiting, so collecting moves one from it to the
    // collected count.
    EXPECT_EQ(manager->CompletedCount(), 0);
    EXPECT_EQ(manager->CollectedCount(), 1);
    EXPECT_TRUE(At(0).isRewadCollect);
    // A record holds progress, the completed flag and the collected flag, so this shows the
    // collection reached the file and not just memory.
    EXPECT_NE(t.runtime.Data().Read(manager->fileName)->find("10 1 1"), std::string::npos);
}

TEST_F(Achievements, WeaponsPickedOrBoughtCountAsWeaponPicks) {
    using Vendrel::Enum::InventoryType;
    // Health and grenades do not count as weapons, so both calls leave the entry at 0.
    Vendrel::Inventory::InventorySystem::OnInventoryPurchase(InventoryType::Health, 1);
    Vendrel::Inventory::InventorySystem::OnInventoryItemPick(InventoryType::Grenade, 2);
    const std::size_t armed = 6;
    EXPECT_EQ(At(armed).current, 0);
    Vendrel::Inventory::InventorySystem::OnInventoryPurchase(InventoryType::SMG, 1);
    EXPECT_EQ(At(armed).current, 1);
    // Armed needs one weapon and the SMG filled it, so the RPG goes to the entry after it.
    Vendrel::Inventory::InventorySystem::OnInventoryItemPick(InventoryType::RPG, 1);
    EXPECT_EQ(At(armed + 1).current, 1);
}

TEST(AchievementsFile, ReadsWhatItWritesAndRejectsAnythingElse) {
    const std::vector<ItemValue> values{{3, false, false}, {10, true, true}};
    EXPECT_EQ(AchievementsManager::Parse(AchievementsManager::Serialize(values)), values);
    // An empty list is a valid file and must stay distinct from a failed parse, which gives no
    // value.
    EXPECT_EQ(AchievementsManager::Parse(AchievementsManager::Serialize({})), std::vector<ItemValue>{});
    // In order: no text, no header, a record one field short, a flag that is neither 0 nor 1,
    // negative progress, a field too many, and another number in the header.
    for (const char* bad : {"", "garbage", "vendrel-achievements 1\n3 0\n", "vendrel-achievements 1\n3 2 0\n",
                            "vendrel-achievements 1\n-1 0 0\n", "vendrel-achievements 1\n1 0 0 7\n",
                            "vendrel-achievements 9\n1 0 0\n"})
        EXPECT_FALSE(AchievementsManager::Parse(bad).has_value()) << bad;
}

TEST_F(Achievements, AnUnreadableFileLeavesTheConfiguredProgressAndAShortOneFillsItsPart) {
    ASSERT_TRUE(t.runtime.Data().Write(manager->fileName, "not an achievements file"));
    At(0).current = 4;
    manager->Load();
    EXPECT_EQ(At(0).current, 4);
    // One record for a longer list: entry 0 takes 7 from the file, entry 1 keeps the 2 set in
    // memory.
    ASSERT_TRUE(t.runtime.Data().Write(manager->fileName, AchievementsManager::Serialize({{7, false, false}})));
    At(1).current = 2;
    manager->Load();
    EXPECT_EQ(At(0).current, 7);
    EXPECT_EQ(At(1).current, 2);
}

// A process killed while it saves leaves the old or the new file, never a torn one.
TEST_F(Achievements, AKillDuringASaveLeavesAWholeFile) {
    // The delay grows from 2 ms to 35 ms, so the kills land at different points of the saving
    // loop.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child cannot go on into the rest of the test run; the
            // signal alone ends it.
            for (int i = 0;; ++i) {
                At(0).current = i % 2 ? 10 : 3;
                At(0).isCompleted = i % 2;
                manager->Save();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + round * 3));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes the file while it is read
        // below.
        waitpid(child, &status, 0);
        const auto text = t.runtime.Data().Read(manager->fileName);
        if (!text) continue;  // killed before its first save
        const auto values = AchievementsManager::Parse(*text);
        ASSERT_TRUE(values.has_value()) << "round " << round << ": " << *text;
        // A file cut off after a whole record would still parse as a shorter list, so the count
        // has to be checked too.
        ASSERT_EQ(values->size(), manager->data->gameAchievements.size());
        EXPECT_TRUE((*values)[0].current == 3 || (*values)[0].current == 10);
    }
}

}  // namespace
