/*
 * Drives the main menu through its button handlers and checks the open screen, the shown texts and
 * the stored preferences. A test first sets the preferences that describe the player, because
 * opening the menu acts on them, then calls Open, presses buttons and steps frames where a change
 * needs time to show. Video rewards take two steps: a handler asks for the video and Answer
 * delivers its result. The wallet and its game data outlast a scene load but the controller does
 * not, so tests fetch the controller again after one.
 */
#include "MenuScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/Image.h"
#include "game/inventory/InventoryDetail.h"
#include "game/missions/SoundController.h"

namespace menu_test {
namespace {

using Menu = MenuScene;
using Vendrel::MainMenuController;

// Asks whether the shared source is playing, not which sound it plays, so any earlier sound must
// have ended before this means a click. A missing controller or source counts as silence.
bool Clicked() {
    auto* sounds = Vendrel::SoundController::Instance();
    return sounds && sounds->soundSource && sounds->soundSource->IsPlaying();
}

TEST_F(Menu, OpensItsMainScreenWithExitAndDefaultProfile) {
    Open();
    EXPECT_EQ(menu->CurrentIndex(), menu->screenIndex.menu);
    EXPECT_TRUE(ActiveAt("Canvas/Main Menu"));
    EXPECT_FALSE(ActiveAt("Canvas/Exit"));
    EXPECT_EQ(TextAt("Canvas/Top Bar/Back/Label"), "EXIT");
    EXPECT_EQ(TextAt("Canvas/Top Bar/Profile/Name"), "UnKnown");
    EXPECT_EQ(TextAt("Canvas/Top Bar/Cash/Value"), "100");
    EXPECT_EQ(TextAt("Canvas/Main Menu/Body/Counter"), "WATCH VIDEO0/3");
    EXPECT_EQ(Prefs().GetInt("weapon_7"), 1);
}

TEST_F(Menu, OpeningTheOpenScreenPlaysNoSoundAndRestartsNothing) {
    Prefs().SetInt("StartCashCollected", 1);  // no welcome panel with its sound
    Open();
    t.Frames(90);  // the opening click is over
    ASSERT_FALSE(Clicked());
    menu->OpenScreen(menu->screenIndex.menu);
    EXPECT_FALSE(Clicked());
    menu->OnSettingsButtonClick();
    EXPECT_TRUE(Clicked());
    // The click is heard at once, but the screens are compared only after a frame has passed.
    t.Frames(1);
    EXPECT_EQ(menu->previousIndex, menu->screenIndex.menu);
    EXPECT_TRUE(ActiveAt("Canvas/Settings"));
    EXPECT_FALSE(ActiveAt("Canvas/Main Menu"));
    EXPECT_EQ(TextAt("Canvas/Top Bar/Back/Label"), "BACK");
}

TEST_F(Menu, BackReturnsToTheMenuAndExitsFromIt) {
    Open();
    menu->OnStatsButtonClick();
    t.Frames(1);
    // The same button goes back from the stats screen and opens the exit screen from the menu.
    menu->OnExitButtonClicked();
    t.Frames(1);
    EXPECT_EQ(menu->CurrentIndex(), menu->screenIndex.menu);
    menu->OnExitButtonClicked();
    t.Frames(1);
    EXPECT_EQ(menu->CurrentIndex(), menu->screenIndex.exit);
    EXPECT_TRUE(ActiveAt("Canvas/Exit"));
    // Reaching the exit screen only asks the player; the quit request comes from OnGameQuit.
    EXPECT_FALSE(t.runtime.QuitRequested());
    menu->OnGameQuit();
    EXPECT_TRUE(t.runtime.QuitRequested());
}

TEST_F(Menu, TopBarAndPlayerModelFollowTheScreen) {
    Open();
    EXPECT_FALSE(ActiveAt("Menu Player"));
    menu->OnInventoryButtonClick(false);
    t.Frames(1);
    EXPECT_TRUE(ActiveAt("Menu Player"));
    EXPECT_TRUE(menu->isTopBar);
    menu->ExitGame();  // the exit screen has no top bar
    // The bar moves to its hidden place over several frames, so its position is compared after it
    // has had time to arrive.
    t.Frames(30);
    EXPECT_FALSE(menu->isTopBar);
    EXPECT_FALSE(ActiveAt("Menu Player"));
    EXPECT_FLOAT_EQ(menu->topBar->AnchoredPosition().y, menu->TopbarTarget.y);
}

TEST_F(Menu, PlayWalksFromTheMenuThroughTheInventoryToTheMissionsAndLoads) {
    Open();
    // One button serves all three steps, and what it opens depends on the screen that is open, so
    // the order here matters.
    const int expected[] = {menu->screenIndex.inventory, menu->screenIndex.mission, menu->screenIndex.loading};
    for (int index : expected) {
        menu->OnPlayButtonClick();
        t.Frames(1);
        EXPECT_EQ(menu->CurrentIndex(), index);
    }
    // The loading screen needs a few more frames before the game scene becomes the active one.
    t.Frames(5);
    EXPECT_EQ(engine::Scenes().ActiveScene().Name(), "GamePlay");
}

TEST_F(Menu, CompletedCashVideoIsStoredBeforeItsAnimationEnds) {
    Open();
    VideoReady(true);
    menu->watchVideoOnClick();
    Answer(engine::AdResult::Completed);
    // The wallet starts at 100 and the video pays 100. No frame has run since the answer, so the
    // payment cannot depend on the animation.
    EXPECT_EQ(StoredCash(), 200);
    // A handler left behind would be called again for the next video, whatever that one was
    // watched for.
    EXPECT_EQ(Vendrel::AdsManager::OnRewardedVideoCallBack.Count(), 0u);
    // Leaving the scene at once keeps the reward.
    engine::Scenes().LoadScene("MainMenu");
    t.Frames(2);
    EXPECT_EQ(StoredCash(), 200);
    EXPECT_EQ(TextAt("Canvas/Top Bar/Cash/Value"), "200");
}

TEST_F(Menu, SkippedOrFailedVideosPayNothingAndNoVideoSaysSoForFourSeconds) {
    Open();
    VideoReady(true);
    for (engine::AdResult r : {engine::AdResult::Skipped, engine::AdResult::Failed}) {
        menu->watchVideoOnClick();
        Answer(r);
        EXPECT_EQ(StoredCash(), 100);
    }
    VideoReady(false);
    menu->watchVideoOnClick();
    EXPECT_TRUE(ActiveAt("Canvas/Message"));
    EXPECT_EQ(TextAt("Canvas/Message"), "Check Your Internet Connection...");
    // Four seconds are 240 frames at 60 per second: at 230 the message is still up, and 12 more
    // bring it to 242, past the end.
    t.Frames(60 * 4 - 10);
    EXPECT_TRUE(ActiveAt("Canvas/Message"));
    t.Frames(12);
    EXPECT_FALSE(ActiveAt("Canvas/Message"));
}

TEST_F(Menu, GrenadeVideoAddsToTheInventorysGrenades) {
    Open();
    VideoReady(true);
    auto* iv = Generic::Instance()->ivDetail.Get();
    const float before = iv->getCurrentDetail(Vendrel::Enum::InventoryType::Grenade)->amount;
    menu->WatchVideoForGrenades();
    Answer(engine::AdResult::Completed);
    EXPECT_FLOAT_EQ(iv->getCurrentDetail(Vendrel::Enum::InventoryType::Grenade)->amount, before + 2.0f);
    // The amount key is the record's name followed by its title, "Grenade" and "Grenades". It is
    // stored as soon as the video is answered, without leaving the scene.
    EXPECT_EQ(Prefs().GetInt("GrenadeGrenades"), int(before) + 2);
    EXPECT_EQ(TextAt("Canvas/Message"), "2 Grenades are added to your inventory");
}

TEST_F(Menu, AdFreeWindowCountsOnlyWatchedVideos) {
    Open();
    VideoReady(true);
    menu->OnRemoveAdsButtonClick();
    Answer(engine::AdResult::Skipped);
    EXPECT_EQ(menu->videoCounter, 0);
    // The skipped video left the counter at 0, so two completed ones read 1/3 and 2/3, and only
    // the third opens the window.
    for (int i = 1; i <= 2; ++i) {
        menu->OnRemoveAdsButtonClick();
        Answer(engine::AdResult::Completed);
        EXPECT_EQ(TextAt("Canvas/Main Menu/Body/Counter"), "WATCH VIDEO" + std::to_string(i) + "/3");
    }
    EXPECT_NE(Prefs().GetString("RemoveAds"), "true");
    menu->OnRemoveAdsButtonClick();
    Answer(engine::AdResult::Completed);
    EXPECT_EQ(Prefs().GetString("RemoveAds"), "true");
    EXPECT_FALSE(ActiveAt("Canvas/Main Menu/Body/Counter"));
    Prefs().SetString("RemoveAds", "false");  // the window ended
    // A bit more than one second of frames, enough for the menu to notice the changed preference
    // by itself and bring the counter back.
    t.Frames(70);
    EXPECT_TRUE(ActiveAt("Canvas/Main Menu/Body/Counter"));
}

TEST_F(Menu, StartCashIsPaidOncePerInstall) {
    Open();
    t.Frames(61);
    EXPECT_FALSE(ActiveAt("Canvas/Welcome"));  // it follows the daily bonus screen
    menu->ShowStartReward();
    ASSERT_TRUE(ActiveAt("Canvas/Welcome"));
    menu->takeStartCashOnClick();
    // The second press must add nothing: 100 plus one payment of 250 is 350, while two would make
    // 600.
    menu->takeStartCashOnClick();
    EXPECT_EQ(StoredCash(), 350);
    // A new launch: the run's flag is gone, the stored one is not.
    Generic::Instance()->gameData->detail.isCollectedStartCash = false;
    engine::Scenes().LoadScene("MainMenu");
    t.Frames(90);
    // The scene load replaced the controller, so it is looked up again instead of going through
    // menu.
    MainMenuController::Instance()->ShowStartReward();
    EXPECT_FALSE(ActiveAt("Canvas/Welcome"));
    EXPECT_EQ(StoredCash(), 350);
}

TEST_F(Menu, FreshInstallPlaysSoundAndTheToggleIsStored) {
    Open();
    auto& audio = t.runtime.Get<engine::AudioSystem>();
    auto* data = Generic::Instance()->gameData.Get();
    auto* icon = At("Canvas/Settings/Body/Sound/Icon")->GetComponent<engine::Image>();
    EXPECT_FALSE(audio.Paused());
    EXPECT_EQ(icon->Sprite(), data->detail.SoundOnIcon.Get());
    menu->soundsBtnOnClick();
    EXPECT_TRUE(audio.Paused());
    EXPECT_EQ(icon->Sprite(), data->detail.SoundOffIcon.Get());
    // The fallback is the opposite of the expected value, here and after the second press, so a
    // key that was not written fails the check.
    EXPECT_EQ(Prefs().GetInt("MusicOn", 1), 0);
    menu->soundsBtnOnClick();
    EXPECT_FALSE(audio.Paused());
    EXPECT_EQ(Prefs().GetInt("MusicOn", 0), 1);
}

TEST_F(Menu, GraphicsLevelAppliesAtOnceAndOutOfRangeChangesNothing) {
    Open();
    auto* drop = menu->graphicsSettingsDropDown.Get();
    // Setting Value notifies the controller, which applies and stores the level without another
    // call. SetValueWithoutNotify below skips that, so SetUpGraphicsSettings has to be called by
    // hand.
    drop->Value(0);
    EXPECT_EQ(t.runtime.Quality().Level(), 0);
    EXPECT_EQ(Prefs().GetInt("GraphicsLevel", -1), 0);
    EXPECT_EQ(Generic::Instance()->gameData->GetGraphicsSettingsLevel(), Vendrel::Enum::GraphicsSettings::Low);
    drop->SetValueWithoutNotify(7);  // clamped by the drop-down to its last option
    menu->SetUpGraphicsSettings();
    EXPECT_EQ(t.runtime.Quality().Level(), 2);
}

TEST_F(Menu, ProfileNameAndFlagAreStoredAndShown) {
    Open();
    menu->OnInfoChangeClcik(true);
    EXPECT_TRUE(ActiveAt("Canvas/Profile Panel"));
    EXPECT_EQ(Prefs().GetInt("UpdateInfo"), 1);
    // Name and flag are stored as they change; there is no confirming step before the preferences
    // are read.
    menu->nameInput->Text("Ada");
    menu->flagDrop->Value(3);
    EXPECT_EQ(Prefs().GetString("NamePref"), "Ada");
    EXPECT_EQ(Prefs().GetInt("FlagPref"), 3);
    EXPECT_EQ(TextAt("Canvas/Top Bar/Profile/Name"), "Ada");
    EXPECT_EQ(menu->playerFlag->Sprite(), menu->flagDrop->Options()[3].image.Get());
    // With true the call toggles the panel, so this second one closes it.
    menu->OnInfoChangeClcik(true);
    EXPECT_FALSE(ActiveAt("Canvas/Profile Panel"));
    menu->OnInfoChangeClcik(false);  // edited before: the automatic offer stays closed
    EXPECT_FALSE(ActiveAt("Canvas/Profile Panel"));
}

TEST_F(Menu, GameModesSwitchTheUnlockedCount) {
    // Set before Open and different from the career count of 1, so the two modes can be told apart
    // below.
    Prefs().SetInt("BattleMission", 4);
    Open();
    menu->OnGameModeClick();
    t.Frames(1);
    EXPECT_EQ(TextAt("Canvas/Game Mode/Body/Career/Missions"), "01 / 10");
    const std::string online = TextAt("Canvas/Game Mode/Body/Battle Royale/Online");
    // rfind with position 0 tests for a prefix. It must stop the test on failure, because stoi
    // would throw on other text. The prefix is 8 characters long, which is where the number
    // starts.
    ASSERT_EQ(online.rfind("ONLINE +", 0), 0u);
    const int users = std::stoi(online.substr(8));
    // The number of users varies between runs, so only its range can be checked.
    EXPECT_GE(users, 1000);
    EXPECT_LE(users, 4999);
    menu->OnSelectModeClick(2);
    EXPECT_EQ(Generic::Instance()->GetUnlockMission(), 4);
    menu->OnSelectModeClick(1);
    EXPECT_EQ(Generic::Instance()->GetUnlockMission(), 1);
}

TEST_F(Menu, LootStoreOpensByItselfOnceWhenMissionTwoUnlocks) {
    Prefs().SetInt("UnlockedMission", 2);
    Open();
    t.Frames(1);
    EXPECT_EQ(menu->CurrentIndex(), menu->screenIndex.lootStore);
    // This mark is what keeps the store from opening by itself again after the reload below.
    EXPECT_EQ(Prefs().GetInt("LootBox_2"), 1);
    engine::Scenes().LoadScene("MainMenu");
    t.Frames(3);
    menu = MainMenuController::Instance();
    EXPECT_EQ(menu->CurrentIndex(), menu->screenIndex.menu);
}

TEST_F(Menu, PromotionShowsOnceAReturningPlayerComesBack) {
    // Collected start cash is what makes this player a returning one.
    Prefs().SetInt("StartCashCollected", 1);
    Open();
    EXPECT_TRUE(ActiveAt("Canvas/Promotion"));
    menu->OnPromotionButtonClick();
    EXPECT_FALSE(ActiveAt("Canvas/Promotion"));
    EXPECT_EQ(Prefs().GetInt("GamePromotion"), 1);
    // The cast is unchecked and relies on the test runtime having installed the recording opener,
    // which keeps the addresses instead of opening them.
    auto& urls = static_cast<engine::RecordingUrlOpener&>(t.runtime.Urls());
    ASSERT_EQ(urls.Urls().size(), 1u);
    EXPECT_EQ(urls.Urls()[0], menu->promotionLink);
}

}  // namespace
}  // namespace menu_test
