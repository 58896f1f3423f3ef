/*
 * Stands between the game and the ad network: it shows ads on request, holds the game still while
 * one covers it, and keeps the ad-free window, the dialogs and the loading screens. Awake settles
 * which copy is the manager and makes sure a network exists, OnEnable then subscribes to it, Start
 * loads the first ads, and Update drives the network each frame. A rewarded request moves its
 * handlers from the waiting list to the running list, and the network's answer comes back through
 * FinishRequest. The ad-free window lives in the preferences, with a cached flag to spare reads.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Api.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Canvas.h"
#include "game/ads/CustomAd.h"
#include "game/ads/DialogBox.h"
#include "game/ads/LocalAdNetwork.h"
#include "game/menu/Loading.h"

namespace Vendrel {

namespace {
// The three keys form one record: the flag holds "true" or "false" as text, and the two times give
// it meaning. StartAdFreeWindow writes them together and IsAdFree clears them together.
constexpr const char* kRemoveAds = "RemoveAds";
constexpr const char* kAdFreeStart = "RemoveAdsStart";
constexpr const char* kAdFreeEnd = "RemoveAdsEnd";

RewardVideoResults ResultOf(engine::AdResult result) {
    switch (result) {
        case engine::AdResult::Completed: return RewardVideoResults::Completed;
        case engine::AdResult::Skipped: return RewardVideoResults::Skipped;
        // Failed leaves the switch to share the final return, so a value outside the enum also
        // ends as Failed and can never count as a completed video. With no default label,
        // compilers can warn when a new enumerator is not handled.
        case engine::AdResult::Failed: break;
    }
    return RewardVideoResults::Failed;
}
}  // namespace

void AdsManager::Promotion::Reflect(engine::Reflector& r) {
    r.Field("title", title);
    r.Field("gameLink", gameLink);
    r.Field("picture", picture);
}

// Finds the manager in the scene if it is asked for before Awake has set the reference. The result
// is null when there is none, so callers must check it.
AdsManager* AdsManager::Instance() {
    if (!instance_) instance_ = engine::FindObjectOfType<AdsManager>();
    return instance_.Get();
}

// The handler lists are static and outlive any manager, so they have to be emptied by hand.
// Afterwards the next manager to wake becomes the instance and its Start runs the consent check
// again.
void AdsManager::ResetStatics() {
    instance_ = nullptr;
    isCreated = false;
    consentChecked_ = false;
    OnRewardedVideoCallBack.Clear();
    onRewardedVideoCallBack.Clear();
}

// These strings are the names content uses, so a member can be renamed freely but its string
// cannot. timeInterval is not among them because Start sets it to 300.
void AdsManager::Reflect(engine::Reflector& r) {
    r.Field("mediationAppKey", mediationAppKey);
    r.Field("isPrefStoreDelete", isPrefStoreDelete);
    r.Field("DialogBox", DialogBox);
    r.Field("consentDialog", consentDialog);
    r.Field("Loading", Loading);
    r.Field("customAd", customAd);
    r.Field("adCanvas", adCanvas);
    r.Field("banner", banner);
    r.Field("interstitialCloseDelay", interstitialCloseDelay);
    r.Field("rewardedVideoSeconds", rewardedVideoSeconds);
    r.Field("promotions", promotions);
    r.Field("storeAppDetailsUrl", storeAppDetailsUrl);
    r.Field("applicationId", applicationId);
    r.Field("countryLookupUrl", countryLookupUrl);
    r.Field("countryLookupCaFile", countryLookupCaFile);
    r.Field("countryLookupTimeout", countryLookupTimeout);
    r.Field("privacyPolicyUrl", privacyPolicyUrl);
    r.Field("accountPolicyUrls", accountPolicyUrls);
    // Registered methods can be reached by name, so a search for C++ callers does not show every
    // use of them.
    r.Method("ShowRateUsPopUp", &AdsManager::ShowRateUsPopUp);
    r.Method("ShowIPPermissionPopUp", &AdsManager::ShowIPPermissionPopUp);
    r.Method("AskConsent", &AdsManager::AskConsent);
    r.Method("ShowConsentPopup", &AdsManager::ShowConsentPopup);
    r.Method("ShowRewardedVideosNew", &AdsManager::ShowRewardedVideosNew);
    r.Method("StartAdFreeWindow", &AdsManager::StartAdFreeWindow);
}

// --- lifecycle ----------------------------------------------------------------

void AdsManager::Awake() {
    // A second copy leaves before it touches instance_ or the network. It may still exist for the
    // rest of the frame, which is why the other lifecycle methods ask IsInstance first.
    if (isCreated) {
        engine::Destroy(gameObject());  // the copy of a reloaded first scene
        return;
    }
    isCreated = true;
    // Has to be set here, since OnEnable subscribes only when IsInstance holds.
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
#ifndef NDEBUG
    // Comes before the flag is read at the end of Awake, so the cache matches the emptied store.
    if (isPrefStoreDelete) engine::Prefs().DeleteAll();
#endif
    // A network installed earlier is kept; the local one only fills the gap. It must exist before
    // OnEnable, which would otherwise find nothing to subscribe to.
    if (!engine::Rt().Ads()) engine::Rt().Ads(std::make_unique<LocalAdNetwork>(*this));
    adFreeActive_ = engine::Prefs().GetString(kRemoveAds) == "true";
}

bool AdsManager::IsInstance() const { return instance_.Get() == this; }

engine::AdNetwork* AdsManager::Network() const { return engine::Rt().Ads(); }

void AdsManager::OnEnable() {
    if (engine::AdNetwork* network = IsInstance() ? Network() : nullptr)
        network->Closed.Add(this, &AdsManager::OnNetworkClosed);
}

void AdsManager::OnDisable() {
    if (engine::AdNetwork* network = Network()) network->Closed.Remove(this, &AdsManager::OnNetworkClosed);
}

void AdsManager::Start() {
    if (!IsInstance()) return;
    if (engine::AdNetwork* network = Network()) {
        for (engine::AdUnit unit : {engine::AdUnit::Interstitial, engine::AdUnit::Banner, engine::AdUnit::RewardedVideo})
            network->Init(mediationAppKey, unit);
        network->Load(engine::AdUnit::Interstitial);
        network->Load(engine::AdUnit::RewardedVideo);
        // This only asks for the banner; it is the Show methods that call ShowBanner.
        network->LoadBanner(engine::BannerPosition::Top);
    }
    InitializeAnalytics();
    timeInterval = 300.0f;
    // The flag is static, so it outlasts this object and only ResetStatics lowers it.
    if (!consentChecked_) {
        consentChecked_ = true;
        CheckConsent();
    }
}

void AdsManager::Update() {
    if (!IsInstance()) return;
    // Runs before the covered test, so an ad that ends during this call releases the game in the
    // same frame.
    if (engine::AdNetwork* network = Network()) network->Update();
    // Nothing behind a full-screen ad moves or listens, as on a phone where
    // the ad covers the game.
    const bool covered = IsShowingAd();
    // Written every frame with the current state, so the game resumes by itself once no ad is up.
    // Another system that sets the same switch would be overruled on the next frame.
    engine::GetTime().Suspended(covered);
    engine::Rt().Get<engine::InputSystem>().GameInputBlocked(covered);
    Timer();
    PollCountry();
}

void AdsManager::OnDestroy() {
    if (!IsInstance()) return;
    // If the manager goes while an ad is up, no later Update would lift the suspension and the
    // input block, so both are lifted here. A duplicate returns above and leaves a running ad's
    // hold in place.
    engine::GetTime().Suspended(false);
    engine::Rt().Get<engine::InputSystem>().GameInputBlocked(false);
    lookup_.reset();
}

void AdsManager::OnNetworkClosed(engine::AdUnit unit) {
    // Start loads the first interstitial; asking again on each close gets the next one under way
    // before a placement needs it.
    if (unit == engine::AdUnit::Interstitial)
        if (engine::AdNetwork* network = Network()) network->Load(engine::AdUnit::Interstitial);
}

void AdsManager::InitializeAnalytics() {
    engine::Log().Info("Enabling data collection.");
    engine::Analytics& analytics = engine::Rt().GetAnalytics();
    analytics.Enable(true);
    analytics.SetUserProperty("sign_up_method", "Google");
    analytics.SetSessionTimeout(30 * 60);
    analytics.LogEvent(engine::kAnalyticsLoginEvent);
}

// --- placements -------------------------------------------------------------

void AdsManager::OnLoading() { ShowIntersitialAd(); }
void AdsManager::OnHomeButton() { ShowIntersitialAd(); }
void AdsManager::OnNextButton() { ShowIntersitialAd(); }
void AdsManager::OnReplayButton() { ShowIntersitialAd(); }
void AdsManager::OnGamePause() { ShowIntersitialAd(); }
void AdsManager::OnGameFail() { ShowIntersitialAd(); }
void AdsManager::OnGameComplete() { ShowIntersitialAd(); }
void AdsManager::OnMoreGames() { ShowIntersitialAd(); }
void AdsManager::OnExitScreen() { ShowIntersitialAd(); }
void AdsManager::OnSettingsScreen() { ShowIntersitialAd(); }

// --- ads ----------------------------------------------------------------------

void AdsManager::ShowIntersitialAd() {
    // IsAdFree reads the store and the clock instead of the cached flag, so a window that ran out
    // since the last Timer check no longer holds back the ad.
    if (IsAdFree()) {
        engine::Log().Info("Intersitial bnd");
        return;
    }
    engine::AdNetwork* network = Network();
    // A placement that finds no ad ready, or another ad on screen, is dropped and not queued, so
    // the game carries on without waiting.
    if (!network || network->Showing() || !network->IsReady(engine::AdUnit::Interstitial)) return;
    // The answer may come after this object is gone. The lambda therefore holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<AdsManager> self(this);
    network->Show(engine::AdUnit::Interstitial, [self](engine::AdResult result, const engine::AdPlacementInfo& info) {
        if (AdsManager* ads = self.Get()) ads->OnInterstitialsAds(result, info);
    });
}

void AdsManager::OnInterstitialsAds(engine::AdResult result, const engine::AdPlacementInfo& /*info*/) {
    // An interstitial pays nothing, however it ended.
    if (result == engine::AdResult::Failed) engine::Log().Info("interstitial could not be shown");
}

bool AdsManager::HasInterstitial() const {
    const engine::AdNetwork* network = Network();
    return network && network->IsReady(engine::AdUnit::Interstitial);
}

bool AdsManager::HasRewardedVideo() const {
    const engine::AdNetwork* network = Network();
    return network && network->IsReady(engine::AdUnit::RewardedVideo);
}

bool AdsManager::IsShowingAd() const {
    const engine::AdNetwork* network = Network();
    return network && network->Showing();
}

void AdsManager::ShowBannerTop() {
    if (engine::AdNetwork* network = Network()) {
        // Loading comes first because it carries the position; ShowBanner takes none.
        network->LoadBanner(engine::BannerPosition::Top);
        network->ShowBanner();
    }
}

void AdsManager::ShowBannerBottom() {
    if (engine::AdNetwork* network = Network()) {
        network->LoadBanner(engine::BannerPosition::Bottom);
        network->ShowBanner();
    }
}

void AdsManager::ShowBannerAd() {
    if (engine::AdNetwork* network = Network()) network->ShowBanner();
}

void AdsManager::HideBannerAd() {
    if (engine::AdNetwork* network = Network()) {
        network->HideBanner();
        network->DestroyBanner();
    }
}

void AdsManager::HideBanner() { HideBannerAd(); }

void AdsManager::DestroyBanner() {
    if (engine::AdNetwork* network = Network()) network->DestroyBanner();
}

void AdsManager::ShowRewardedVideo(RewardType rewardType, int rewardAmount) {
    // The handlers subscribed for this request are its own from here on.
    RewardedVideoEvent::Handlers mine = std::move(OnRewardedVideoCallBack.waiting_);
    // A moved-from list is not guaranteed to be empty, so it is cleared explicitly. The move comes
    // before the checks below, so a refused request uses up its handlers too and they cannot be
    // paid by a later video.
    OnRewardedVideoCallBack.waiting_.Clear();
    engine::AdNetwork* network = Network();
    if (requestRunning_ || (network && network->Showing())) {
        engine::Log().Info("a video is already showing; this request ends as failed");
        // Raised inside the call itself: a requester can get its Failed before ShowRewardedVideo
        // returns, so it must be ready for the answer when it asks.
        mine.Raise(RewardVideoResults::Failed, rewardType, rewardAmount);
        return;
    }
    // Also false when there is no network, which is what makes the unchecked network->Show below
    // valid.
    if (!HasRewardedVideo()) {
        mine.Raise(RewardVideoResults::Failed, rewardType, rewardAmount);
        return;
    }
    _rewardType = rewardType;
    _rewardValue = rewardAmount;
    // Flag, reward and running handlers are all in place before Show, so even an answer given from
    // within Show finds a complete request.
    requestRunning_ = true;
    OnRewardedVideoCallBack.running_ = std::move(mine);
    engine::Ref<AdsManager> self(this);
    network->Show(engine::AdUnit::RewardedVideo, [self](engine::AdResult result, const engine::AdPlacementInfo& info) {
        if (AdsManager* ads = self.Get()) ads->RewardBasedVideo_OnAdRewarded(result, info);
    });
}

void AdsManager::RewardBasedVideo_OnAdRewarded(engine::AdResult result, const engine::AdPlacementInfo& /*info*/) {
    FinishRequest(ResultOf(result));
}

void AdsManager::FinishRequest(RewardVideoResults result) {
    _rewardVideoResults = result;
    requestRunning_ = false;
    // The handlers move to a local and the flag is already down before any of them runs. One that
    // asks for another video then cannot disturb the list being raised, nor be refused because of
    // requestRunning_.
    RewardedVideoEvent::Handlers handlers = std::move(OnRewardedVideoCallBack.running_);
    OnRewardedVideoCallBack.running_.Clear();
    handlers.Raise(result, _rewardType, _rewardValue);
}

void AdsManager::ShowRewardedVideosNew() {
    engine::AdNetwork* network = Network();
    // Returns without a result to anyone, and leaves handlers waiting in OnRewardedVideoCallBack
    // for the next real request.
    if (requestRunning_ || !network || network->Showing() || !HasRewardedVideo()) return;
    // Captures nothing, because the event it raises is static and does not need the manager to be
    // alive. Skipped and failed videos raise nothing.
    network->Show(engine::AdUnit::RewardedVideo, [](engine::AdResult result, const engine::AdPlacementInfo& info) {
        if (result == engine::AdResult::Completed) onRewardedVideoCallBack.Raise(info);
    });
}

// --- ad-free window ---------------------------------------------------------

void AdsManager::StartAdFreeWindow() {
    const engine::DateTime now = engine::Rt().GetClock().Now();
    // With the 300 seconds set in Start, a window opened at 12:00:00 ends at 12:05:00. Calling
    // again during a window counts from the new moment and does not add to the time left.
    const engine::DateTime end = now + engine::TimeSpan::FromSeconds(double(timeInterval));
    {
        // The inner block bounds the transaction, so the flag and its two times are written as one
        // group.
        engine::PrefStore::Transaction group(engine::Prefs());
        engine::Prefs().SetString(kRemoveAds, "true");
        engine::Prefs().SetString(kAdFreeStart, now.ToString());
        engine::Prefs().SetString(kAdFreeEnd, end.ToString());
    }
    adFreeActive_ = true;
}

// More than a query: it refreshes the cached flag, repairs a window without usable times and
// closes one that is over.
bool AdsManager::IsAdFree() {
    engine::PrefStore& prefs = engine::Prefs();
    adFreeActive_ = prefs.GetString(kRemoveAds) == "true";
    if (!adFreeActive_) return false;
    const auto start = engine::DateTime::Parse(prefs.GetString(kAdFreeStart));
    const auto end = engine::DateTime::Parse(prefs.GetString(kAdFreeEnd));
    if (!start || !end) {
        // A window stored without its times (or with damaged ones) runs from
        // now, so it cannot last for ever.
        StartAdFreeWindow();
        return true;
    }
    const engine::DateTime now = engine::Rt().GetClock().Now();
    // The start belongs to the window and the end does not: 12:04:59 is ad-free, 12:05:00 is not.
    // A clock set back before the start closes the window as well, so turning it back cannot
    // stretch the time.
    if (now >= *start && now < *end) return true;
    {
        engine::PrefStore::Transaction group(prefs);
        prefs.SetString(kRemoveAds, "false");
        prefs.DeleteKey(kAdFreeStart);
        prefs.DeleteKey(kAdFreeEnd);
    }
    adFreeActive_ = false;
    engine::Log().Info("Inter onn");
    return false;
}

void AdsManager::Timer() {
    // Checked about once a second while a window runs.
    if (!adFreeActive_) return;
    const double now = engine::GetTime().UnscaledSecondsPrecise();
    if (now < nextWindowCheck_) return;
    // A check at 10.0 sets the next to 11.0; frames in between return without reading the store.
    nextWindowCheck_ = now + 1.0;
    (void)IsAdFree();
}

// --- analytics ----------------------------------------------------------------

void AdsManager::SetEvent(const std::string& EventName) { engine::Rt().GetAnalytics().LogEvent(EventName); }

void AdsManager::SetEventWithParam(const std::string& ScreenName, const std::string& EventName, int value) {
    engine::Rt().GetAnalytics().LogEvent(ScreenName, EventName, value);
}

// --- scenes and dialogs -------------------------------------------------------

engine::Transform* AdsManager::PopUpParent() const {
    // A registered canvas wins over the search, so a screen can decide where its dialogs go.
    if (engine::GameObject* canvas = CanvasObj.Get()) return canvas->transform();
    // No screen registered its canvas: the first canvas that is a root object
    // of the active scene (managers keep canvases of their own as children,
    // and a duplicate manager sits in a freshly loaded scene for a frame).
    for (engine::Canvas* c : engine::FindObjectsOfType<engine::Canvas>())
        if (!c->transform()->Parent() && c->gameObject()->GetScene() == &engine::Scenes().ActiveScene())
            return c->transform();
    // NewDialog turns a null parent into an error, while both LoadScene forms pass it on to
    // Instantiate.
    return nullptr;
}

void AdsManager::LoadScene(const std::string& sceneName) {
    if (!Loading) {
        engine::Log().Error("AdsManager: no loading-screen template; loading {} at once", sceneName);
        // Without a template the scene still changes, only with no loading screen.
        engine::Scenes().LoadScene(sceneName);
        return;
    }
    auto* screen = engine::Instantiate(*Loading, PopUpParent());
    // Each call makes a fresh copy for a single load, so the copy is told to remove itself, and
    // told before the load begins.
    screen->destroyWhenDone = true;
    screen->LoadScene(sceneName);
}

void AdsManager::LoadScene(int sceneIndex) {
    if (!Loading) {
        engine::Log().Error("AdsManager: no loading-screen template; loading scene {} at once", sceneIndex);
        engine::Scenes().LoadScene(sceneIndex);
        return;
    }
    auto* screen = engine::Instantiate(*Loading, PopUpParent());
    screen->destroyWhenDone = true;
    screen->LoadScene(sceneIndex);
}

// Returns null after logging when the template or the canvas is missing, so callers must test the
// result before filling in the dialog.
Vendrel::DialogBox* AdsManager::NewDialog(const engine::Ref<Vendrel::DialogBox>& dialogTemplate) {
    if (!dialogTemplate) {
        engine::Log().Error("AdsManager: no dialog template");
        return nullptr;
    }
    engine::Transform* parent = PopUpParent();
    if (!parent) {
        engine::Log().Error("AdsManager: no canvas for a dialog");
        return nullptr;
    }
    return engine::Instantiate(*dialogTemplate, parent);
}

void AdsManager::ShowPopUp(const std::string& popUpName, const std::string& heading,
                           const std::string& positiveButtonText, const std::string& negativeButtonText,
                           const std::string& instruction, engine::Sprite* image) {
    Vendrel::DialogBox* dialog = NewDialog(DialogBox);
    if (!dialog) return;
    // The message decides first: with an empty instruction, a caption such as "No" is ignored and
    // the dialog gets one button. Two buttons need both texts.
    if (negativeButtonText.empty() && !instruction.empty())
        dialog->SetPopUpDetails(popUpName, heading, positiveButtonText, instruction, image);
    else if (instruction.empty())
        dialog->SetPopUpDetails(popUpName, heading, positiveButtonText, image);
    else
        dialog->SetPopUpDetails(popUpName, heading, positiveButtonText, negativeButtonText, instruction, image, "");
}

void AdsManager::ShowRateUsPopUp() {
    // OpenStorePage stores this key; from then on the call ends here with a log line.
    if (engine::Prefs().GetString("RateUsClicked") == "true") {
        engine::Log().Info("User has rated this app, No need to show this pop up any more");
        return;
    }
    if (Vendrel::DialogBox* dialog = NewDialog(DialogBox))
        dialog->SetPopUpDetails("RateUsPopUp", "Will you Rate Us?", "Yes", "No",
                                "You might have liked our game, tap on YES and give us a review.", nullptr, "");
}

void AdsManager::OpenStorePage() {
    // The two parts are joined with nothing between them, so the configured address must already
    // end where the id belongs.
    engine::Rt().Urls().Open(storeAppDetailsUrl + applicationId);
    engine::Prefs().SetString("RateUsClicked", "true");
}

}  // namespace Vendrel
