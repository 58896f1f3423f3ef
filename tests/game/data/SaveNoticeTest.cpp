/*
 * Checks what the wallet and the message line do when preferences cannot be written. A filler file
 * uses up a small mounted disk, so writes to the data folder fail until it is removed. Refused
 * changes must leave the shown balances as stored, and a run of failures is told once; a write
 * that succeeds ends the run, so the next failure is told again.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/Text.h"
#include "game/data/Generic.h"
#include "game/data/SaveNotice.h"
#include "game/missions/MissionCompleted.h"
#include "support/GameRuntime.h"
#include "support/SmallDisk.h"

namespace {

using testing_support::SmallDisk;

// The game's own Generic template (wallet and message line) on a data folder
// that is a small disk, filled to make every write fail.
struct FullDisk : ::testing::Test {
    // The order of these members matters: they are destroyed in reverse, so the runtime goes
    // before the disk it writes to, and the disk before the folder it is mounted in.
    testing_support::TempDir dir;
    SmallDisk disk{dir / "data", 512 * 1024};
    std::unique_ptr<engine::Runtime> runtime;
    Generic* generic = nullptr;
    engine::Text* line = nullptr;

    void SetUp() override {
        // Mounting can be refused by the machine, which is no fault of the game, so the test is
        // then skipped.
        if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here";
        runtime = std::make_unique<engine::Runtime>(testing_support::TestRuntime::Options(
            testing_support::RegisterAllTypes, VENDREL_SOURCE_CONTENT_DIR, dir / "data", true));
        auto original = runtime->GetContent().Template("templates/Generic.json");
        ASSERT_TRUE(original);
        auto* go = runtime->Instantiate(*original);
        generic = go->GetComponent<Generic>();
        line = go->transform()->Find("SaveNotice")->Find("Line")->gameObject()->GetComponent<engine::Text>();
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(1.0 / 60.0);
    }
    void FillDisk() { disk.Fill(dir / "data" / "filler"); }
    void FreeDisk() { std::filesystem::remove(dir / "data" / "filler"); }
    bool Shown() const { return line->gameObject()->ActiveSelf(); }
};

TEST_F(FullDisk, RefusedMissionCreditShowsNothingItDidNotTakeAndTellsThePlayerOnce) {
    engine::PrefStore& prefs = runtime->Prefs();
    // Stored while there is still space, so 1000 is the balance that must survive the failures.
    prefs.SetInt("GameCash", 1000);
    generic->gameData->detail.totalMissions = 10;
    generic->gameData->detail.selectedMission.No = 1;
    generic->gameData->detail.selectedMission.Cash = 500;
    generic->gameData->detail.selectedMission.Xp = 50;
    EXPECT_FALSE(Shown());

    FillDisk();
    auto* screen = runtime->CreateObject("Completed")->AddComponent<Vendrel::MissionCompleted>();
    screen->SetMissionCompleteValue();
    // The mission would have paid 500 cash and 50 XP and unlocked mission 2. With each write
    // refused, cash stays 1000, XP stays at its default of 5 and mission 1 stays the last one
    // unlocked.
    EXPECT_EQ(generic->Cash(), 1000);
    EXPECT_EQ(generic->tempCash, 1000);
    EXPECT_EQ(generic->Xp(), 5);
    EXPECT_EQ(generic->GetUnlockMission(), 1);
    Frames(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(line->Value(), Vendrel::SaveNotice::kNotSaved);

    // 360 frames of 1/60 s are six seconds.
    Frames(6 * 60);  // the line goes; further failures of the same run stay quiet
    EXPECT_FALSE(Shown());
    generic->Cash(10);
    Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(generic->Cash(), 1000);

    // Space again: the next write lands; a later failure is told again.
    FreeDisk();
    generic->Cash(10);
    EXPECT_EQ(generic->Cash(), 1010);
    FillDisk();
    generic->Cash(10);
    Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(generic->Cash(), 1010);
}

}  // namespace
