#pragma once
// The main menu's one controller, on the menu canvas. Index of what it does:
//   navigation  the screens list, OpenScreen and its transition, the top bar,
//               the PLAY walk (menu -> inventory -> missions -> loading), exit
//   wallet      the cash display and its earn and spend animations
//   offers      the rewarded videos for cash and grenades, the ad-free counter
//   settings    graphics level, sound toggle, look sensitivity (all stored)
//   profile     flag and name
//   modes       the game-mode screen with the locked battle-royale mode
//   promotion   the one-time cross-promotion panel
// Other menu screens reach it through Instance() for navigation and the
// wallet display. Every reward is credited before its animation starts; the
// animation only shows it.
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"
#include "game/data/GameData.h"

namespace Vendrel {

class GameBox;
class XPs;
class Loading;
namespace Inventory {
class MissionClaimInventory;
class MissionUpgradeInventory;
}  // namespace Inventory

class MainMenuController : public engine::Component {
public:
    struct Screen {
        std::string name;  // a label only
        engine::Ref<engine::GameObject> _Object;
        engine::Ref<engine::Image> buttonImage;
        engine::Ref<engine::Sprite> normal;
        engine::Ref<engine::Sprite> selected;
        bool hasTopBar = true;
        bool hasPlayer = false;
        void Reflect(engine::Reflector& r);
    };
    // List positions of the screens.
    struct ScreenIndex {
        int exit = 0, menu = 1, inventory = 2, settings = 3, store = 4, freeSpin = 5, mission = 6, loading = 7,
            moregame = 8, stats = 9, achievements = 10, dailyBonus = 11, character = 12, vehicle = 13,
            lootStore = 14, gameMode = 15, battleMission = 16;
        void Reflect(engine::Reflector& r);
    };

    static MainMenuController* Instance();
    static void ResetStatics();

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- navigation
    void OpenScreen(int index);
    void OnMenuButtonClick();
    void OnBackToMainMenu();
    void OnStoreButtonClick();
    void OnMissionButtonClick();
    void OnLootsButtonClick();
    void OnFreeSpinButtonClick();
    void OnDailyBonusButtonClick();
    void OnVehicleIVButtonClick();
    void OnStatsButtonClick();
    void OnAchievementsButtonClick();
    void OnGameModeClick();
    void OnInventoryButtonClick(bool isPlay);
    void OnCharacterIVButtonClick(bool isPlay);
    void OnPlayButtonClick();
    // Starts the selected mission, if it is unlocked.
    void OnLoadingButtonClick();
    void OnSettingsButtonClick();
    void OnExitButtonClicked();
    void ExitGame();
    void OnGameQuit();
    void OnRateUsButtonClick();
    void OnMoreGameButtonClick();
    void OnLeaderboardButtonClick() {}
    void ShowTopBar();
    void HideTopBar();

    // --- wallet display
    void UpdateCash();
    void showSpendCurrencyParticles();
    // Credits `amountToAd` now, then shows it flying to the cash display after
    // `startWait` seconds. `startPos` is not used.
    void showAddCurrencyParticles(engine::Vec3 startPos, int amountToAd, float startWait);
    void addCurrency(int val);

    // --- offers
    void watchVideoOnClick();
    void CashOnRewardVideo();
    void WatchVideoForGrenades();
    void OnRemoveAdsButtonClick();
    void ShowMessageText(const std::string& text);
    void HideMessgae();
    void ShowStartReward();
    void takeStartCashOnClick();

    // --- settings
    void soundsBtnOnClick();
    void SetSound();
    void SetUpGraphicsSettings();
    void OnGraphicsValueChanged(int) { SetUpGraphicsSettings(); }
    void OnSensitivityValueChanged(float value);

    // --- profile
    void OnInfoChangeClcik(bool IsValue);
    void DropdownValueChanged(int value);
    void InputFieldValueChanged(const std::string& value);
    void UpdateInfo();
    [[nodiscard]] int FlagPref() const;
    void FlagPref(int value);
    [[nodiscard]] std::string NamePref() const;
    void NamePref(const std::string& value);

    // --- game modes
    void OnSelectModeClick(int index);
    void ShowModeSelectionData();
    void OnBattleLockClick();
    void CommingSoon();

    // --- promotion
    void ShowPromotionScreen();
    void OnPromotionButtonClick();
    void ClosePromotionScreen();

    void OnConsentButtonClick();
    // Debug builds only: experience and achievement shortcuts for testing.
    void TestButton();
    void TestAchievements();

    // The upgrade offer of the menu start was taken or put off: the claim offer's turn.
    void OnUpgradeOfferClosed();

    [[nodiscard]] int CurrentIndex() const { return currentIndex; }

    std::vector<Screen> screens;
    ScreenIndex screenIndex;
    engine::Color selectedColor{1.0f, 0.8f, 0.2f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::RectTransform> topBar;
    engine::Vec3 TopbarTarget{0.0f, 200.0f, 0.0f};
    bool isTopBar = false;
    engine::Ref<engine::Text> backExit;
    int currentIndex = 0;
    int previousIndex = 0;
    engine::Ref<engine::GameObject> mainPlayer;
    engine::Ref<engine::GameObject> animatorScreen;
    engine::Ref<Loading> _loading;

    engine::Ref<engine::Text> totalDollarsText;
    int dollars = 0;
    engine::Ref<engine::ParticleSystem> spendCurrenyParticles;
    engine::Ref<engine::GameObject> currencyParent;
    engine::Ref<engine::GameObject> currencyToAdObj;
    engine::Ref<engine::GameObject> welcomeMsgObj;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Image> lifeLineFill;
    engine::Ref<engine::Text> watchVideoCounterLabel;
    int CounterToRemoveAds = 3;
    int videoCounter = 0;

    engine::Ref<engine::Dropdown> graphicsSettingsDropDown;
    engine::Ref<engine::Image> soundsImg;
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::GameObject> InfoPanel;
    engine::Ref<engine::InputField> nameInput;
    engine::Ref<engine::Dropdown> flagDrop;
    engine::Ref<engine::Image> dropDownImage;
    engine::Ref<engine::Image> playerFlag;
    engine::Ref<engine::Text> playerName;
    engine::Ref<GameData> gameData;

    int lootBoxLevelNo = 2;
    engine::Ref<engine::Text> onlineUsers;
    engine::Ref<engine::Text> userMission;
    engine::Ref<engine::Button> battleLock;
    engine::Ref<engine::GameObject> promotionScreen;
    std::string promotionLink;
    std::string developerPageUrl;  // the publisher's page in the store
    engine::Ref<GameBox> gameBox;
    engine::Ref<XPs> xps;
    engine::Ref<Inventory::MissionClaimInventory> claimIV;
    engine::Ref<Inventory::MissionUpgradeInventory> upgradeIV;

private:
    // What a menu start offers by itself, in order (see Start).
    void StartOffers();
    engine::Routine Transition(int index);
    engine::Routine AddCurrencyAnimation(int amountToAd, float startWait);
    // Rewarded-video handlers; each removes itself when called.
    void CashVideoResult(RewardVideoResults result, RewardType type, int amount);
    void RewardVideoResult(RewardVideoResults result, RewardType type, int amount);
    void RemoveAdsVideoWatched(const engine::AdPlacementInfo& info);
    void ShowCounterLabel();
    void PlayClick();
    [[nodiscard]] bool IsOpen(int index) const;
    [[nodiscard]] Screen* At(int index);

    engine::RoutineHandle transition_;
    float removeAdsCheck_ = 0.0f;  // seconds to the next look at "RemoveAds"
    static inline engine::Ref<MainMenuController> instance_;
    static inline int promotionTime = 0;
};

}  // namespace Vendrel
