/*
 * Runs the main menu: it switches screens, shows the wallet, pays out rewarded videos and keeps
 * the settings and the player's profile. Button handlers ask OpenScreen for an index from
 * screenIndex, and the Transition routine makes the switch a frame later, so currentIndex still
 * names the old screen until then. Money lives in Generic; dollars is a copy for the label,
 * refreshed by UpdateCash. Video rewards come back through static callback lists of AdsManager,
 * where a handler is added just before the video and removes itself when called. Awake must fill
 * gameData before the settings code reads it.
 */
#include "game/menu/MainMenuController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Api.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GameBox.h"
#include "game/data/Generic.h"
#include "game/data/XPs.h"
#include "game/inventory/MissionClaimInventory.h"
#include "game/inventory/MissionUpgradeInventory.h"
#include "game/menu/Loading.h"
#include "game/menu/MissionSelection.h"
#include "game/meta/AchievementsManager.h"
#include "game/meta/AchievementsUI.h"
#include "game/meta/CheckDailyBonuns.h"
#include "game/missions/SoundController.h"
#include "game/missions/WeaponPurchaseTutorial.h"

namespace Vendrel {

// --- set-up --------------------------------------------------------------------

void MainMenuController::Screen::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("_Object", _Object);
    r.Field("buttonImage", buttonImage);
    r.Field("normal", normal);
    r.Field("selected", selected);
    r.Field("hasTopBar", hasTopBar);
    r.Field("hasPlayer", hasPlayer);
}

void MainMenuController::ScreenIndex::Reflect(engine::Reflector& r) {
    r.Field("exit", exit);
    r.Field("menu", menu);
    r.Field("inventory", inventory);
    r.Field("settings", settings);
    r.Field("store", store);
    r.Field("freeSpin", freeSpin);
    r.Field("mission", mission);
    r.Field("loading", loading);
    r.Field("moregame", moregame);
    r.Field("stats", stats);
    r.Field("achievements", achievements);
    r.Field("dailyBonus", dailyBonus);
    r.Field("character", character);
    r.Field("vehicle", vehicle);
    r.Field("lootStore", lootStore);
    r.Field("gameMode", gameMode);
    r.Field("battleMission", battleMission);
}

MainMenuController* MainMenuController::Instance() {
    // The search serves callers that come while instance_ is empty, such as before Awake. The
    // result is kept, and it is null when the scene holds no such component.
    if (!instance_) instance_ = engine::FindObjectOfType<MainMenuController>();
    return instance_.Get();
}

void MainMenuController::ResetStatics() {
    instance_ = nullptr;
    // Neither Awake nor Start resets this count, so it runs on over repeated menu visits until it
    // is cleared here.
    promotionTime = 0;
}

void MainMenuController::Reflect(engine::Reflector& r) {
    r.Field("screens", screens);
    r.Field("screenIndex", screenIndex);
    r.Field("selectedColor", selectedColor);
    r.Field("normalColor", normalColor);
    r.Field("topBar", topBar);
    r.Field("TopbarTarget", TopbarTarget);
    r.Field("backExit", backExit);
    r.Field("mainPlayer", mainPlayer);
    r.Field("animatorScreen", animatorScreen);
    r.Field("_loading", _loading);
    r.Field("totalDollarsText", totalDollarsText);
    r.Field("spendCurrenyParticles", spendCurrenyParticles);
    r.Field("currencyParent", currencyParent);
    r.Field("currencyToAdObj", currencyToAdObj);
    r.Field("welcomeMsgObj", welcomeMsgObj);
    r.Field("MessageText", MessageText);
    r.Field("lifeLineFill", lifeLineFill);
    r.Field("watchVideoCounterLabel", watchVideoCounterLabel);
    r.Field("graphicsSettingsDropDown", graphicsSettingsDropDown);
    r.Field("soundsImg", soundsImg);
    r.Field("sensitivitySlider", sensitivitySlider);
    r.Field("InfoPanel", InfoPanel);
    r.Field("nameInput", nameInput);
    r.Field("flagDrop", flagDrop);
    r.Field("dropDownImage", dropDownImage);
    r.Field("playerFlag", playerFlag);
    r.Field("playerName", playerName);
    r.Field("lootBoxLevelNo", lootBoxLevelNo);
    r.Field("onlineUsers", onlineUsers);
    r.Field("userMission", userMission);
    r.Field("battleLock", battleLock);
    r.Field("promotionScreen", promotionScreen);
    r.Field("promotionLink", promotionLink);
    r.Field("gameBox", gameBox);
    r.Field("claimIV", claimIV);
    r.Field("upgradeIV", upgradeIV);
    r.Field("developerPageUrl", developerPageUrl);
    r.Method("OpenScreen", &MainMenuController::OpenScreen);
    r.Method("OnMenuButtonClick", &MainMenuController::OnMenuButtonClick);
    r.Method("OnBackToMainMenu", &MainMenuController::OnBackToMainMenu);
    r.Method("OnStoreButtonClick", &MainMenuController::OnStoreButtonClick);
    r.Method("OnMissionButtonClick", &MainMenuController::OnMissionButtonClick);
    r.Method("OnLootsButtonClick", &MainMenuController::OnLootsButtonClick);
    r.Method("OnFreeSpinButtonClick", &MainMenuController::OnFreeSpinButtonClick);
    r.Method("OnDailyBonusButtonClick", &MainMenuController::OnDailyBonusButtonClick);
    r.Method("OnVehicleIVButtonClick", &MainMenuController::OnVehicleIVButtonClick);
    r.Method("OnStatsButtonClick", &MainMenuController::OnStatsButtonClick);
    r.Method("OnAchievementsButtonClick", &MainMenuController::OnAchievementsButtonClick);
    r.Method("OnGameModeClick", &MainMenuController::OnGameModeClick);
    r.Method("OnInventoryButtonClick", &MainMenuController::OnInventoryButtonClick);
    r.Method("OnCharacterIVButtonClick", &MainMenuController::OnCharacterIVButtonClick);
    r.Method("OnPlayButtonClick", &MainMenuController::OnPlayButtonClick);
    r.Method("OnLoadingButtonClick", &MainMenuController::OnLoadingButtonClick);
    r.Method("OnSettingsButtonClick", &MainMenuController::OnSettingsButtonClick);
    r.Method("OnExitButtonClicked", &MainMenuController::OnExitButtonClicked);
    r.Method("OnGameQuit", &MainMenuController::OnGameQuit);
    r.Method("OnRateUsButtonClick", &MainMenuController::OnRateUsButtonClick);
    r.Method("OnMoreGameButtonClick", &MainMenuController::OnMoreGameButtonClick);
    r.Method("OnLeaderboardButtonClick", &MainMenuController::OnLeaderboardButtonClick);
    r.Method("watchVideoOnClick", &MainMenuController::watchVideoOnClick);
    r.Method("CashOnRewardVideo", &MainMenuController::CashOnRewardVideo);
    r.Method("WatchVideoForGrenades", &MainMenuController::WatchVideoForGrenades);
    r.Method("OnRemoveAdsButtonClick", &MainMenuController::OnRemoveAdsButtonClick);
    r.Method("HideMessgae", &MainMenuController::HideMessgae);
    r.Method("ShowStartReward", &MainMenuController::ShowStartReward);
    r.Method("takeStartCashOnClick", &MainMenuController::takeStartCashOnClick);
    r.Method("soundsBtnOnClick", &MainMenuController::soundsBtnOnClick);
    r.Method("OnGraphicsValueChanged", &MainMenuController::OnGraphicsValueChanged);
    r.Method("OnSensitivityValueChanged", &MainMenuController::OnSensitivityValueChanged);
    r.Method("OnInfoChangeClcik", &MainMenuController::OnInfoChangeClcik);
    r.Method("OnSelectModeClick", &MainMenuController::OnSelectModeClick);
    r.Method("ShowModeSelectionData", &MainMenuController::ShowModeSelectionData);
    r.Method("OnBattleLockClick", &MainMenuController::OnBattleLockClick);
    r.Method("CommingSoon", &MainMenuController::CommingSoon);
    r.Method("ShowPromotionScreen", &MainMenuController::ShowPromotionScreen);
    r.Method("OnPromotionButtonClick", &MainMenuController::OnPromotionButtonClick);
    r.Method("ClosePromotionScreen", &MainMenuController::ClosePromotionScreen);
    r.Method("OnConsentButtonClick", &MainMenuController::OnConsentButtonClick);
#ifndef NDEBUG
    // Only the registration depends on the build: the two test methods are compiled everywhere,
    // but can be reached by name only where NDEBUG is not defined.
    r.Method("TestButton", &MainMenuController::TestButton);
    r.Method("TestAchievements", &MainMenuController::TestAchievements);
#endif
}

void MainMenuController::Awake() {
    instance_ = this;
    // Comes first because the graphics and sound set-up below read gameData. Without a Generic it
    // is not assigned here, and the code that uses it tests for null.
    if (Generic* generic = Generic::Instance()) gameData = generic->gameData;
    // The scene that led here may have stopped or slowed the clock, and the menu's timed waits
    // need it running.
    engine::GetTime().TimeScale(1.0f);
    UpdateCash();
    engine::Prefs().SetInt("weapon_7", 1);
    // The stored level goes into the dropdown before SetUpGraphicsSettings, which takes the level
    // from the dropdown and writes it back to the game data. In the other order the dropdown's
    // initial value would overwrite the player's choice.
    if (graphicsSettingsDropDown && gameData)
        graphicsSettingsDropDown->SetValueWithoutNotify(int(gameData->GetGraphicsSettingsLevel()));
    SetUpGraphicsSettings();
    SetSound();
    // Listeners are added after the stored value is in place, so restoring it does not count as a
    // change by the player.
    if (graphicsSettingsDropDown)
        graphicsSettingsDropDown->OnValueChanged().AddListener(this, &MainMenuController::OnGraphicsValueChanged);
    if (sensitivitySlider)
        sensitivitySlider->OnValueChanged().AddListener(this, &MainMenuController::OnSensitivityValueChanged);
    ShowTopBar();
    OnMenuButtonClick();
}

void MainMenuController::Start() {
    // Both counters start afresh with each menu start, so videos watched towards the ad-free
    // window are not carried over from an earlier visit. They must be set before ShowCounterLabel
    // prints them.
    CounterToRemoveAds = 3;
    videoCounter = 0;
    if (AdsManager* ads = AdsManager::Instance()) ads->SetCanvas(gameObject());
    // The achievements screen may still be inactive, so its UI component is reached through the
    // screen entry and not through an open screen. A missing entry, object or component just skips
    // the step.
    if (Screen* screen = At(screenIndex.achievements); screen && screen->_Object)
        if (auto* ui = screen->_Object->GetComponent<Achievements::AchievementsUI>())
            if (auto* manager = Achievements::AchievementsManager::Instance()) manager->ShowStartDetail(ui);
    if (SoundController* sounds = SoundController::Instance())
        sounds->PlayMusic(SoundController::SoundType::MainMenu);
    StartOffers();
    UpdateInfo();
    ShowCounterLabel();
    if (Generic* generic = Generic::Instance(); generic && lifeLineFill)
        lifeLineFill->FillAmount(generic->LifeLine() / 10.0f);
    // A returning player may see the promotion; a new one sees the welcome
    // and nothing more in that run.
    if (engine::Prefs().GetInt("StartCashCollected", 0) != 0 && gameData && !gameData->detail.isCollectedStartCash)
        ShowPromotionScreen();
}

// Everything that comes up by itself at a menu start, in this order: the
// mission upgrade offer, then the mission claim offer (popups over the menu:
// the claim waits until the upgrade offer closes); under them, once ever when
// mission `lootBoxLevelNo` is unlocked, the loot-box screen; a second later,
// when a day is due, the daily-bonus screen over whatever screen is open
// (closing it goes back there and hands on to the one-time start cash).
void MainMenuController::StartOffers() {
    // When CheckUpgrade returns false, or upgradeIV is not set, no offer will close later to
    // trigger the claim check, so it is run here at once.
    if (!(upgradeIV && upgradeIV->CheckUpgrade())) OnUpgradeOfferClosed();
    // The mission number is part of the key: with lootBoxLevelNo 5 it is "LootBox_5", and a
    // different number gets a flag of its own.
    const std::string lootKey = "LootBox_" + std::to_string(lootBoxLevelNo);
    // The match is exact. With lootBoxLevelNo 5, the screen comes up only at a menu start where
    // UnlockedMission is 5, not at 4 or 6.
    if (gameData && lootBoxLevelNo == gameData->UnlockedMission() && engine::Prefs().GetInt(lootKey, 0) == 0) {
        engine::Prefs().SetInt(lootKey, 1);
        OnLootsButtonClick();
    }
    if (auto* bonus = GetComponent<CheckDailyBonuns>()) bonus->CheckBonus();
}

void MainMenuController::OnUpgradeOfferClosed() {
    if (claimIV) claimIV->CheckClaimInventory();
}

void MainMenuController::OnDestroy() {
    // The callback lists are static and outlive this object, so a handler left in them would be
    // called on a destroyed controller. Note that there are two lists whose names differ only in
    // the case of the first letter.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MainMenuController::CashVideoResult);
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MainMenuController::RewardVideoResult);
    AdsManager::onRewardedVideoCallBack.Remove(this, &MainMenuController::RemoveAdsVideoWatched);
    // Another controller may already have put itself into instance_ in its Awake; only our own
    // entry is cleared.
    if (instance_.Get() == this) instance_ = nullptr;
}

void MainMenuController::Update() {
    // The ad-free window ends elsewhere; a look once a second is enough.
    removeAdsCheck_ -= engine::GetTime().UnscaledDeltaTime();
    if (removeAdsCheck_ > 0.0f) return;
    removeAdsCheck_ = 1.0f;
    AdsManager* ads = AdsManager::Instance();
    // RemoveAdsVideoWatched hides the label when the ad-free window starts. This brings it back
    // once IsAdFree turns false, and the ActiveSelf test keeps it from being switched on again at
    // each look.
    if (ads && watchVideoCounterLabel && !watchVideoCounterLabel->gameObject()->ActiveSelf() && !ads->IsAdFree())
        watchVideoCounterLabel->gameObject()->SetActive(true);
}

void MainMenuController::PlayClick() {
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(SoundController::SoundType::Click);
}

MainMenuController::Screen* MainMenuController::At(int index) {
    // Gives null for any index outside the list, including negative ones, so callers must test it.
    // The pointer goes into the vector and must not be kept across a change of its size.
    return index >= 0 && index < int(screens.size()) ? &screens[std::size_t(index)] : nullptr;
}

bool MainMenuController::IsOpen(int index) const { return currentIndex == index; }

// --- navigation ------------------------------------------------------------------

void MainMenuController::OpenScreen(int index) {
    // A request for the screen already shown ends here, without a click sound or an animation. The
    // comparison is with the screen shown now, not with one whose Transition is still waiting.
    if (index == currentIndex) return;
    PlayClick();
    if (animatorScreen) {
        // Switching off first makes sure the object is enabled anew even if it was still active
        // from the previous change.
        animatorScreen->SetActive(false);
        animatorScreen->SetActive(true);
    }
    // Only the latest request counts. If the store and then the mission screen are asked for in
    // one frame, the store's routine is stopped during its wait and never touches currentIndex or
    // previousIndex.
    StopRoutine(transition_);
    transition_ = StartRoutine(Transition(index));
}

engine::Routine MainMenuController::Transition(int index) {
    // Everything below runs after OpenScreen has returned. Code that follows an OpenScreen call
    // therefore still sees the old screen active and the old currentIndex.
    co_await engine::NextFrame();
    previousIndex = currentIndex;
    // The old screen is closed before currentIndex is overwritten, as that index is the only way
    // to find it. At gives null when there is no valid old screen, and then nothing is closed.
    if (Screen* old = At(currentIndex); old && old->_Object) {
        old->_Object->SetActive(false);
        if (old->buttonImage) {
            // A button with a sprite for its normal state gets the sprite back; one without is
            // only tinted. The selected state below follows the same rule, so a button should have
            // both sprites or neither to return to its first look.
            if (old->normal)
                old->buttonImage->Sprite(old->normal.Get());
            else
                old->buttonImage->Color(normalColor);
        }
    }
    engine::SetText(backExit, index == screenIndex.menu ? "EXIT" : "BACK");
    // Set before the lookup, so an index outside the list still becomes the current one. In that
    // case the old screen is already hidden, and the top bar and player stay as they were.
    currentIndex = index;
    Screen* screen = At(index);
    if (!screen) co_return;
    if (screen->_Object) {
        screen->_Object->SetActive(true);
        if (screen->buttonImage) {
            if (screen->selected)
                screen->buttonImage->Sprite(screen->selected.Get());
            else
                screen->buttonImage->Color(selectedColor);
        }
    }
    // isTopBar is compared first so that moving between two screens that both have the bar does
    // not start its slide again.
    if (screen->hasTopBar && !isTopBar) ShowTopBar();
    if (!screen->hasTopBar && isTopBar) HideTopBar();
    engine::SetActive(mainPlayer, screen->hasPlayer);
}

void MainMenuController::ShowTopBar() {
    if (topBar) engine::Tween::MoveAnchored(*topBar, {0.0f, 0.0f}, 0.25f).SetEase(engine::Ease::Linear);
    // Set at once and not after the quarter-second slide, so a Transition during the slide already
    // sees where the bar is heading. It is set even without a topBar object.
    isTopBar = true;
}

void MainMenuController::HideTopBar() {
    // TopbarTarget is the bar's resting place while hidden; ShowTopBar brings it back to the
    // anchored origin.
    if (topBar)
        engine::Tween::MoveAnchored(*topBar, {TopbarTarget.x, TopbarTarget.y}, 0.25f).SetEase(engine::Ease::Linear);
    isTopBar = false;
}

// The short handlers from here on only choose an index. The click sound, the check for an open
// screen and the switch itself are all in OpenScreen.
void MainMenuController::OnMenuButtonClick() { OpenScreen(screenIndex.menu); }
void MainMenuController::OnBackToMainMenu() { OpenScreen(screenIndex.menu); }
void MainMenuController::OnStoreButtonClick() { OpenScreen(screenIndex.store); }
void MainMenuController::OnMissionButtonClick() { OpenScreen(screenIndex.mission); }
void MainMenuController::OnLootsButtonClick() { OpenScreen(screenIndex.lootStore); }
void MainMenuController::OnFreeSpinButtonClick() { OpenScreen(screenIndex.freeSpin); }
void MainMenuController::OnDailyBonusButtonClick() { OpenScreen(screenIndex.dailyBonus); }
void MainMenuController::OnVehicleIVButtonClick() { OpenScreen(screenIndex.vehicle); }
void MainMenuController::OnStatsButtonClick() { OpenScreen(screenIndex.stats); }
void MainMenuController::OnAchievementsButtonClick() { OpenScreen(screenIndex.achievements); }
void MainMenuController::OnGameModeClick() {
    OpenScreen(screenIndex.gameMode);
    // Runs directly, not through Transition, so the texts are filled before the screen appears.
    // They are also refreshed when the mode screen is already open and OpenScreen does nothing.
    ShowModeSelectionData();
}
void MainMenuController::OnInventoryButtonClick(bool /*isPlay*/) {
    OpenScreen(screenIndex.inventory);
    // Every way into the inventory through this handler completes the tutorial's Play step,
    // including the Play button on the menu, which calls it too.
    if (WeaponPurchaseTutorial* tutorial = WeaponPurchaseTutorial::Instance())
        tutorial->StepComplete(WeaponPurchaseTutorial::StepType::Play);
}
void MainMenuController::OnCharacterIVButtonClick(bool /*isPlay*/) { OpenScreen(screenIndex.character); }

void MainMenuController::OnPlayButtonClick() {
    // Play moves one step along the chain from menu to inventory to mission to loading. From any
    // other screen, such as settings or the store, it enters the chain at the inventory.
    if (IsOpen(screenIndex.menu))
        OnInventoryButtonClick(true);
    else if (IsOpen(screenIndex.inventory))
        OnMissionButtonClick();
    else if (IsOpen(screenIndex.mission))
        OnLoadingButtonClick();
    else
        OnInventoryButtonClick(true);
}

void MainMenuController::OnLoadingButtonClick() {
    // Whatever path leads here, only an unlocked mission is started.
    MissionSelection* missions = MissionSelection::Instance();
    // This check comes first because it can tell the player why nothing starts. The one below it
    // compares the numbers themselves and only logs.
    if (missions && !missions->CanPlay()) {
        ShowMessageText("Complete the missions before it to unlock this one");
        return;
    }
    Generic* generic = Generic::Instance();
    // With GetUnlockMission at 3, missions up to 3 pass and mission 4 is refused. Without gameData
    // or Generic this comparison is skipped.
    if (gameData && generic && gameData->SelectedMission().No > generic->GetUnlockMission()) {
        engine::Log().Warning("MainMenuController: mission {} is locked", gameData->SelectedMission().No);
        return;
    }
    PlayClick();
    OpenScreen(screenIndex.loading);
    // If _loading was not assigned, it is taken from the loading screen's object and kept for
    // later calls. At works here although the screen is not yet open.
    if (!_loading)
        if (Screen* screen = At(screenIndex.loading); screen && screen->_Object)
            _loading = screen->_Object->GetComponent<Loading>();
    // Loading activates its own object when a load begins, so this need not wait for the
    // Transition started above.
    if (_loading) _loading->LoadScene(std::string("GamePlay"));
}

void MainMenuController::OnSettingsButtonClick() {
    // The slider takes the value SoundController holds, without notifying, so that opening the
    // screen does not send the value back through OnSensitivityValueChanged.
    if (sensitivitySlider) sensitivitySlider->SetValueWithoutNotify(SoundController::getSensitivity());
    OpenScreen(screenIndex.settings);
    if (AdsManager* ads = AdsManager::Instance()) ads->OnSettingsScreen();
}

void MainMenuController::OnExitButtonClicked() {
    // Follows the "EXIT" or "BACK" label that Transition sets: from the menu it leads to the exit
    // screen, and from anywhere else, the exit screen included, back to the menu.
    if (IsOpen(screenIndex.menu))
        ExitGame();
    else
        OnBackToMainMenu();
}

void MainMenuController::ExitGame() {
    // This only opens the exit screen; the program ends in OnGameQuit.
    OpenScreen(screenIndex.exit);
    if (AdsManager* ads = AdsManager::Instance()) ads->OnExitScreen();
}

// The runtime's quit runs every shutdown save on the way out.
void MainMenuController::OnGameQuit() { engine::Rt().Quit(); }

// The store page's address is the ads manager's, which the rate-us prompt opens too.
void MainMenuController::OnRateUsButtonClick() {
    if (AdsManager* ads = AdsManager::Instance()) ads->OpenStorePage();
}

void MainMenuController::OnMoreGameButtonClick() {
    if (!developerPageUrl.empty()) engine::Rt().Urls().Open(developerPageUrl);
    if (AdsManager* ads = AdsManager::Instance()) ads->OnMoreGames();
}

// --- wallet display ------------------------------------------------------------

void MainMenuController::UpdateCash() {
    // Without a Generic the last known amount stays in dollars and is shown again.
    if (Generic* generic = Generic::Instance()) dollars = generic->Cash();
    engine::SetText(totalDollarsText, std::to_string(dollars));
}

void MainMenuController::showSpendCurrencyParticles() {
    if (spendCurrenyParticles) {
        spendCurrenyParticles->Emit(15);
        if (auto* source = spendCurrenyParticles->GetComponent<engine::AudioSource>()) source->Play();
    }
    if (currencyParent) {
        // The counter is cut to half size and grows back in a fifth of a second; the OutBack ease
        // carries it slightly past full size before it settles.
        currencyParent->transform()->LocalScale(engine::Vec3(0.5f));
        engine::Tween::ScaleLocal(*currencyParent->transform(), engine::Vec3(1.0f), 0.2f)
            .SetEase(engine::Ease::OutBack);
    }
    // The balance is read here and not passed in, so the caller must have taken the money from
    // Generic before calling, or the label keeps the old amount.
    UpdateCash();
}

void MainMenuController::showAddCurrencyParticles(engine::Vec3 /*startPos*/, int amountToAd, float startWait) {
    // The money is credited before the animation starts. If the menu is left while the routine is
    // still waiting, only the effect is lost and not the cash.
    if (Generic* generic = Generic::Instance()) generic->Cash(amountToAd);
    StartRoutine(AddCurrencyAnimation(amountToAd, startWait));
}

void MainMenuController::addCurrency(int val) { showAddCurrencyParticles({}, val, 1.5f); }

engine::Routine MainMenuController::AddCurrencyAnimation(int amountToAd, float startWait) {
    // This routine only shows an amount that has already been paid, so it must not credit anything
    // itself: both of its callers do that first.
    if (startWait > 0.0f) co_await engine::WaitForSeconds(startWait);
    if (currencyToAdObj) {
        // The amount is written on the badge's first child, if that child has a text.
        if (engine::Transform* child = currencyToAdObj->transform()->GetChild(0))
            if (auto* label = child->gameObject()->GetComponent<engine::Text>())
                label->Value(std::to_string(amountToAd));
        engine::Transform& badge = *currencyToAdObj->transform();
        // The badge starts at one and a half times its size, then shrinks to normal while it flies
        // to a fixed local position. Both tweens last half a second.
        badge.LocalScale(engine::Vec3(1.5f));
        currencyToAdObj->SetActive(true);
        engine::Tween::ScaleLocal(badge, engine::Vec3(1.0f), 0.5f);
        engine::Tween::MoveLocal(badge, {500.0f, 323.0f, 0.0f}, 0.5f).SetEase(engine::Ease::InBack);
    }
    // As long as the badge's flight, so the burst and its sound come when it arrives. A change to
    // the tween times has to be made here too.
    co_await engine::WaitForSeconds(0.5f);
    if (spendCurrenyParticles) {
        spendCurrenyParticles->Emit(15);
        if (auto* source = spendCurrenyParticles->GetComponent<engine::AudioSource>()) source->Play();
    }
    engine::SetActive(currencyToAdObj, false);
    // Comes last so that the total changes when the badge lands, though the cash was credited
    // earlier.
    UpdateCash();
}

// --- offers ----------------------------------------------------------------------

void MainMenuController::ShowMessageText(const std::string& text) {
    if (!MessageText) return;
    MessageText->Value(text);
    MessageText->gameObject()->SetActive(true);
    // The text hides itself after four seconds through HideMessgae.
    Invoke(&MainMenuController::HideMessgae, 4.0f);
}

void MainMenuController::HideMessgae() {
    if (MessageText) MessageText->gameObject()->SetActive(false);
    // The method is also registered by name and can be called before the timer runs out.
    // Cancelling then keeps the old timer from hiding a message shown later.
    CancelInvoke(&MainMenuController::HideMessgae);
}

void MainMenuController::watchVideoOnClick() {
    PlayClick();
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->HasRewardedVideo()) {
        ShowMessageText("Check Your Internet Connection...");
        return;
    }
    // Removing before adding keeps a single registration even if an earlier video never reported
    // back; a double one would pay twice.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MainMenuController::CashVideoResult);
    AdsManager::OnRewardedVideoCallBack.Add(this, &MainMenuController::CashVideoResult);
    ads->ShowRewardedVideo(RewardType::Cash, 100);
}

void MainMenuController::CashVideoResult(RewardVideoResults result, RewardType /*type*/, int amount) {
    // Removed whatever the result is, so a skipped video leaves no handler behind to react to the
    // next one.
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MainMenuController::CashVideoResult);
    // Pays the amount the callback reports, with no wait before the badge appears.
    if (result == RewardVideoResults::Completed) showAddCurrencyParticles({}, amount, 0.0f);
}

void MainMenuController::CashOnRewardVideo() {
    AdsManager* ads = AdsManager::Instance();
    // Ends without a message when no video is ready, unlike watchVideoOnClick, which tells the
    // player.
    if (!ads || !ads->HasRewardedVideo()) return;
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MainMenuController::RewardVideoResult);
    AdsManager::OnRewardedVideoCallBack.Add(this, &MainMenuController::RewardVideoResult);
    ads->ShowRewardedVideo(RewardType::Cash, 100);
}

void MainMenuController::WatchVideoForGrenades() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MainMenuController::RewardVideoResult);
    AdsManager::OnRewardedVideoCallBack.Add(this, &MainMenuController::RewardVideoResult);
    // The type and the count of 2 come back in RewardVideoResult, which uses them to choose and
    // size the grant.
    ads->ShowRewardedVideo(RewardType::Grenades, 2);
}

void MainMenuController::RewardVideoResult(RewardVideoResults result, RewardType type, int amount) {
    AdsManager::OnRewardedVideoCallBack.Remove(this, &MainMenuController::RewardVideoResult);
    if (result != RewardVideoResults::Completed) return;
    // One handler serves both the cash and the grenade video, so the reported type decides. Cash
    // pays a fixed 100, equal to what CashOnRewardVideo asks for, while grenades use the reported
    // amount.
    if (type == RewardType::Cash) {
        showAddCurrencyParticles({}, 100, 0.0f);
    } else if (type == RewardType::Grenades) {
        // The inventory's grenade item is the one store of grenades a mission reads.
        Generic* generic = Generic::Instance();
        // Without an inventory there is nowhere to put the grenades, and the message is left out
        // so that it does not claim a grant.
        if (!generic || !generic->ivDetail) return;
        generic->ivDetail->PickItem(Enum::InventoryType::Grenade, float(amount));
        // Saved right after the pick-up, before the player is told about it.
        generic->ivDetail->Save();
        ShowMessageText(std::to_string(amount) + " Grenades are added to your inventory");
    }
}

void MainMenuController::ShowCounterLabel() {
    engine::SetText(watchVideoCounterLabel, fmt::format("WATCH VIDEO{}/{}", videoCounter, CounterToRemoveAds));
}

void MainMenuController::OnRemoveAdsButtonClick() {
    PlayClick();
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->HasRewardedVideo()) {
        ShowMessageText("Check Your Internet Connection...");
        return;
    }
    // This is the list with the lower-case first letter, separate from the one the cash and
    // grenade videos use. Its handler gets placement data instead of a result and a reward.
    AdsManager::onRewardedVideoCallBack.Remove(this, &MainMenuController::RemoveAdsVideoWatched);
    AdsManager::onRewardedVideoCallBack.Add(this, &MainMenuController::RemoveAdsVideoWatched);
    ads->ShowRewardedVideosNew();
}

// Raised only for a video watched to the end: only those count.
void MainMenuController::RemoveAdsVideoWatched(const engine::AdPlacementInfo& /*info*/) {
    AdsManager::onRewardedVideoCallBack.Remove(this, &MainMenuController::RemoveAdsVideoWatched);
    ++videoCounter;
    ShowCounterLabel();
    // With CounterToRemoveAds at 3, the first and second videos stop here. The third goes on, sets
    // the count back to 0 and starts the ad-free window.
    if (videoCounter < CounterToRemoveAds) return;
    videoCounter = 0;
    // Rewritten before the label is hidden, so it already reads zero when Update shows it again
    // after the window.
    ShowCounterLabel();
    if (AdsManager* ads = AdsManager::Instance()) ads->StartAdFreeWindow();
    if (watchVideoCounterLabel) watchVideoCounterLabel->gameObject()->SetActive(false);
}

void MainMenuController::ShowStartReward() {
    if (!gameData || gameData->detail.isCollectedStartCash) return;
    if (engine::Prefs().GetInt("StartCashCollected", 0) != 0) return;
    // Set when the welcome is shown, not when the cash is paid. Payment is recorded by the
    // "StartCashCollected" preference, which takeStartCashOnClick writes; this flag keeps the
    // welcome from opening again and the promotion from following it.
    gameData->detail.isCollectedStartCash = true;
    engine::SetActive(welcomeMsgObj, true);
    PlayClick();
}

void MainMenuController::takeStartCashOnClick() {
    engine::SetActive(welcomeMsgObj, false);
    // The panel closes in any case, but a second press finds the preference set and pays nothing.
    if (engine::Prefs().GetInt("StartCashCollected", 0) != 0) return;
    {
        // The cash and the flag that it was paid land together.
        engine::PrefStore::Transaction grant(engine::Prefs());
        if (Generic* generic = Generic::Instance()) generic->Cash(250);
        engine::Prefs().SetInt("StartCashCollected", 1);
    }
    // Starts the animation directly because the 250 are already credited; showAddCurrencyParticles
    // would add them a second time.
    StartRoutine(AddCurrencyAnimation(250, 0.0f));
}

// --- settings ----------------------------------------------------------------------

void MainMenuController::SetUpGraphicsSettings() {
    if (!graphicsSettingsDropDown) {
        engine::Log().Error("graphicsSettingsDropDown is null, assign it");
        return;
    }
    // The dropdown is the source here, and its level goes to three places: the game data, the
    // engine's quality setting and the saved preference.
    const int level = graphicsSettingsDropDown->Value();
    // Only 0, 1 and 2 are accepted. Anything else, such as -1, leaves all three places unchanged
    // and never reaches the enum cast.
    if (level < 0 || level > 2) return;
    if (gameData) gameData->SetGraphicsSettingsLevel(Enum::GraphicsSettings(level));
    engine::Rt().Quality().Level(level);
    engine::Prefs().SetInt("GraphicsLevel", level);
}

void MainMenuController::soundsBtnOnClick() {
    if (!gameData) return;
    // The same name reads and writes the switch, so this flips it. The preference and SetSound
    // below then take the new value from gameData.
    gameData->IsMusicOn(!gameData->IsMusicOn());
    engine::Prefs().SetInt("MusicOn", gameData->IsMusicOn() ? 1 : 0);
    SetSound();
}

void MainMenuController::SetSound() {
    if (!gameData) return;
    const bool on = gameData->IsMusicOn();
    if (soundsImg) {
        // The game data names the icon of the other state; the button shows this one.
        soundsImg->Sprite(gameData->getSoundIcon(!on));
        // Fits the image to the new sprite's own size, as the two icons need not be equally large.
        soundsImg->SetNativeSize();
    }
    auto& audio = engine::Rt().Get<engine::AudioSystem>();
    // The switch pauses the audio system as a whole, so other sounds stop along with the music.
    audio.Paused(!on);
    audio.ListenerVolume(gameData->MusicVolume());
}

void MainMenuController::OnSensitivityValueChanged(float value) {
    // The value is kept in two places, and both must be told: OnSettingsButtonClick reads it back
    // from SoundController, not from gameData.
    if (gameData) gameData->SensitivityValue(value);
    if (SoundController* sounds = SoundController::Instance()) sounds->SetSensitivity(value);
}

// --- profile -------------------------------------------------------------------------

int MainMenuController::FlagPref() const { return engine::Prefs().GetInt("FlagPref", 0); }
void MainMenuController::FlagPref(int value) { engine::Prefs().SetInt("FlagPref", value); }
// A player who has never entered a name appears as "UnKnown", and the flag defaults to the first
// option, index 0.
std::string MainMenuController::NamePref() const { return engine::Prefs().GetString("NamePref", "UnKnown"); }
void MainMenuController::NamePref(const std::string& value) { engine::Prefs().SetString("NamePref", value); }

namespace {
engine::Sprite* FlagSprite(const engine::Dropdown* drop, int index) {
    // The index comes from a saved preference and may not fit the present options, so it is
    // checked before use. Callers then get null and set an empty sprite.
    if (!drop || index < 0 || index >= int(drop->Options().size())) return nullptr;
    return drop->Options()[std::size_t(index)].image.Get();
}
}  // namespace

void MainMenuController::OnInfoChangeClcik(bool IsValue) {
    const bool shown = InfoPanel && InfoPanel->ActiveSelf();
    // With IsValue false the panel opens only if it has never been opened before, according to the
    // "UpdateInfo" preference; with true it opens regardless. If it is already showing, either
    // call closes it.
    if ((!IsValue && engine::Prefs().GetInt("UpdateInfo", 0) != 0) || shown) {
        engine::SetActive(InfoPanel, false);
        return;
    }
    engine::SetActive(InfoPanel, true);
    if (dropDownImage) dropDownImage->Sprite(FlagSprite(flagDrop.Get(), FlagPref()));
    if (flagDrop) {
        // The panel can be opened many times, so the listeners are cleared first; otherwise each
        // opening would add another call per change. This also removes listeners that were added
        // elsewhere.
        flagDrop->OnValueChanged().RemoveAllListeners();
        flagDrop->SetValueWithoutNotify(FlagPref());
        flagDrop->OnValueChanged().AddListener(this, &MainMenuController::DropdownValueChanged);
    }
    if (nameInput) {
        nameInput->OnValueChanged().RemoveAllListeners();
        nameInput->SetTextWithoutNotify(NamePref());
        nameInput->OnValueChanged().AddListener(this, &MainMenuController::InputFieldValueChanged);
    }
    // Written on forced openings too, so any first look at the panel ends the automatic one.
    engine::Prefs().SetInt("UpdateInfo", 1);
}

void MainMenuController::DropdownValueChanged(int value) {
    // Stored first, because UpdateInfo reads the flag back from the preferences and would
    // otherwise show the old one.
    FlagPref(value);
    if (dropDownImage) dropDownImage->Sprite(FlagSprite(flagDrop.Get(), value));
    UpdateInfo();
}

void MainMenuController::InputFieldValueChanged(const std::string& value) {
    // Runs on each edit of the field and not only at the end, so the name beside the flag follows
    // the typing.
    NamePref(value);
    UpdateInfo();
}

void MainMenuController::UpdateInfo() {
    if (playerFlag) playerFlag->Sprite(FlagSprite(flagDrop.Get(), FlagPref()));
    engine::SetText(playerName, NamePref());
}

// --- game modes --------------------------------------------------------------------

void MainMenuController::OnSelectModeClick(int index) {
    // Index 2 picks the battle mode and every other index the normal missions. It is set before
    // the mission screen is asked for, so that screen opens with the mode already chosen.
    if (gameData) gameData->gameType = index == 2 ? Enum::GameType::BattleRoyal : Enum::GameType::Mission;
    OnMissionButtonClick();
}

void MainMenuController::ShowModeSelectionData() {
    // The number is drawn anew on each call, so it changes whenever the mode screen is asked for.
    engine::SetText(onlineUsers, "ONLINE +" + std::to_string(engine::Rand().Range(1000, 5000)));
    Generic* generic = Generic::Instance();
    const int unlocked = generic ? generic->GetUnlockMission() : 1;
    // Both numbers are padded to two digits: 3 unlocked of 20 gives "03 / 20". Without Generic or
    // game data each falls back to 1.
    engine::SetText(userMission, fmt::format("{:02} / {:02}", unlocked, gameData ? gameData->TotalMissions() : 1));
}

void MainMenuController::OnBattleLockClick() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowPopUp("Battle", "Battle     Royale", "OK", "",
                       "Complete First 3 Missions of Career Mode to Unlock Battle Royale Online Mode");
}

void MainMenuController::CommingSoon() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowPopUp("pvp", "Comming Soon !", "OK", "", "Battle Royal Mode is comming soon. ");
}

// --- promotion ---------------------------------------------------------------------

void MainMenuController::ShowPromotionScreen() {
    ++promotionTime;
    // Only the first call of a run can open the screen, so coming back from a mission does not
    // show it again. Closing it without pressing its button leaves "GamePromotion" at 0, and it
    // may return in the next run.
    if (promotionTime == 1 && engine::Prefs().GetInt("GamePromotion", 0) == 0) engine::SetActive(promotionScreen, true);
}

void MainMenuController::OnPromotionButtonClick() {
    // Recorded before the link opens, since that may take the player out of the game. It counts as
    // answered even if there is no link to open.
    engine::Prefs().SetInt("GamePromotion", 1);
    if (!promotionLink.empty()) engine::Rt().Urls().Open(promotionLink);
    ClosePromotionScreen();
}

void MainMenuController::ClosePromotionScreen() { engine::SetActive(promotionScreen, false); }

void MainMenuController::OnConsentButtonClick() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowConsentPopup();
}

void MainMenuController::TestButton() {
    if (xps) xps->UpdateXps(10);
}

void MainMenuController::TestAchievements() {
    if (auto* manager = Achievements::AchievementsManager::Instance()) manager->TestAchievements();
}

}  // namespace Vendrel
