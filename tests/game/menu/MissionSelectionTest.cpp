/*
 * Opens the mission list of the shipped menu scene and checks which mission is selected, which is
 * merely shown and which can be played. The fixture loads the menu, presses its mission button and
 * then fetches the screen's instance, so stored preferences have to be written before Show. The
 * selection is read from the shared game data, whereas the shown number and the PLAY button are
 * read from scene objects, which lets the two differ for a locked mission.
 */
#include "MenuScene.h"
#include "engine/ui/Button.h"
#include "game/menu/MissionSelection.h"

namespace menu_test {
namespace {

using MissionScreen = MenuScene;
using Vendrel::MissionSelection;

struct MissionsOpen : MenuScene {
    MissionSelection* screen = nullptr;
    void Show() {
        Open();
        menu->OnMissionButtonClick();
        t.Frames(2);
        screen = MissionSelection::Instance();
        ASSERT_NE(screen, nullptr);
    }
    int Selected() { return Generic::Instance()->gameData->SelectedMission().No; }
    std::string Shown() { return TextAt("Canvas/Missions/Body/Detail/No"); }
    bool PlayShown() { return ActiveAt("Canvas/Missions/Body/Detail/Play"); }
};

TEST_F(MissionsOpen, FreshInstallSelectsMissionOneAndLocksTheRest) {
    Show();
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Shown(), "01");
    EXPECT_TRUE(PlayShown());
    for (int no : {1, 2, 3}) {
        const std::string entry = "Canvas/Missions/Body/List/Mission " + std::to_string(no);
        EXPECT_EQ(ActiveAt(entry + "/Lock"), no > 1) << no;
        EXPECT_EQ(At(entry)->GetComponent<engine::Button>()->Interactable(), no == 1) << no;
    }
}

TEST_F(MissionsOpen, NextStartsFromTheSelectionAndALockedMissionIsOnlyShown) {
    Prefs().SetInt("UnlockedMission", 2);
    // The stored position counts from zero and mission numbers from one, so 1 stands for mission
    // 2.
    Prefs().SetInt("current Level", 1);
    Show();
    EXPECT_EQ(Selected(), 2);
    screen->OnNextButtonClick();
    EXPECT_EQ(Shown(), "03");
    EXPECT_FALSE(PlayShown());
    EXPECT_TRUE(ActiveAt("Canvas/Missions/Body/Detail/Locked"));
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(screen->CanPlay());
    // No path starts it: the panel, the walking PLAY, the loading button.
    screen->OnMissionClick();
    menu->OnPlayButtonClick();
    menu->OnLoadingButtonClick();
    t.Frames(10);
    EXPECT_EQ(engine::Scenes().ActiveScene().Name(), "MainMenu");
    for (int i = 0; i < 12; ++i) screen->OnNextButtonClick();  // up to the last entry and no further
    EXPECT_EQ(Shown(), "10");
    // Going back passes unlocked entries, and showing one selects it, so the selection ends on 1
    // and not on the earlier 2.
    for (int i = 0; i < 12; ++i) screen->OnBackButtonClick();
    EXPECT_EQ(Shown(), "01");
    EXPECT_EQ(Selected(), 1);
}

TEST_F(MissionsOpen, StoredPositionsBeyondTheListOrTheUnlockedOnesAreClamped) {
    struct Case {
        int unlocked, stored, selected;
    };
    // The list has ten entries, so 12 ends at 10. A stored 7 with two missions unlocked drops to
    // 2, and -4 rises to 1.
    for (const Case c : {Case{12, 12, 10}, Case{2, 7, 2}, Case{1, -4, 1}}) {
        Prefs().SetInt("UnlockedMission", c.unlocked);
        Prefs().SetInt("current Level", c.stored);
        Show();
        EXPECT_EQ(Selected(), c.selected) << c.stored;
        EXPECT_TRUE(screen->CanPlay());
        engine::Scenes().LoadScene("Boot");
        t.Frames(1);
    }
}

// 3599 is the last value without an hour part. 3900 is 3600 + 5 * 60, hence 01:05:00.
TEST(MissionTime, MinutesUnderAnHourAndHoursFromOne) {
    EXPECT_EQ(MissionSelection::TimeText(300), "05:00");
    EXPECT_EQ(MissionSelection::TimeText(59), "00:59");
    EXPECT_EQ(MissionSelection::TimeText(3599), "59:59");
    EXPECT_EQ(MissionSelection::TimeText(3600), "01:00:00");
    EXPECT_EQ(MissionSelection::TimeText(3900), "01:05:00");
}

}  // namespace
}  // namespace menu_test
