#pragma once
// The one way to the ad network and to analytics. One long-lived manager,
// made in the first scene (a copy in a scene loaded later destroys itself).
//
// Placements: the game calls one of the ten AdsPlacement members at a fixed
// moment; each shows an interstitial unless the ad-free window is running.
//
// Rewarded videos, the requester's side:
//
//   AdsManager::OnRewardedVideoCallBack.Add(this, &Shop::OnVideo);
//   ads->ShowRewardedVideo(RewardType::Cash, 100);
//   void Shop::OnVideo(RewardVideoResults result, RewardType type, int amount) {
//       if (result == RewardVideoResults::Completed) ...;  // pay here
//   }
//
// A request takes the handlers added since the previous request as its own
// and ends in exactly one result (Completed, Skipped or Failed), delivered
// once to those handlers, which are then unsubscribed: nothing stays behind
// to be paid by another screen's video. One request runs at a time; a
// request made while another is showing ends at once with Failed, as does a
// request when no video is available. Remove withdraws a handler that waits
// for the next request; a request already showing answers its own handlers
// unless their object has been destroyed meanwhile.
//
// Scene changes from the result screens go through LoadScene, which places a
// fresh loading screen under the registered canvas. Dialogs (rate-us, age,
// consent, IP permission, generic popups) are copies of the DialogBox
// template placed there too; with no canvas registered they fall back to the
// active scene's first canvas.
//
// The consent members (CheckConsent ... IPPermissionResult) are in
// AdsManagerConsent.cpp.
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsPlacement.h"
#include "game/data/Enums.h"

namespace Vendrel {

class CustomAd;
class DialogBox;
class Loading;

class AdsManager : public engine::Component, public AdsPlacement {
public:
    using OnRewardedVideo = void(RewardVideoResults _result, RewardType _rewardType, int _valueOfReward);

    // The requesters' way in (see the header comment). Add and Remove as with
    // any event; the manager hands the handlers to the next request.
    class RewardedVideoEvent {
    public:
        template <class T>
        void Add(T* target, void (T::*method)(RewardVideoResults, RewardType, int)) {
            waiting_.Add(target, method);
        }
        template <class T>
        void Remove(T* target, void (T::*method)(RewardVideoResults, RewardType, int)) {
            waiting_.Remove(target, method);
        }
        template <class T>
        [[nodiscard]] bool Contains(T* target, void (T::*method)(RewardVideoResults, RewardType, int)) const {
            return waiting_.Contains(target, method) || running_.Contains(target, method);
        }
        [[nodiscard]] bool Empty() const { return waiting_.Empty() && running_.Empty(); }
        [[nodiscard]] std::size_t Count() const { return waiting_.Count() + running_.Count(); }
        void Clear() {
            waiting_.Clear();
            running_.Clear();
        }

    private:
        friend class AdsManager;
        using Handlers = engine::Event<RewardVideoResults, RewardType, int>;
        Handlers waiting_;  // added since the last request
        Handlers running_;  // the request being shown
    };

    static inline RewardedVideoEvent OnRewardedVideoCallBack;
    // Raised with the network's placement record for every completed video
    // shown by ShowRewardedVideosNew; listeners stay until they remove
    // themselves.
    static inline engine::Event<const engine::AdPlacementInfo&> onRewardedVideoCallBack;

    static AdsManager* Instance();
    static void ResetStatics();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    // --- placements --------------------------------------------------------
    void OnLoading() override;
    void OnHomeButton() override;
    void OnNextButton() override;
    void OnReplayButton() override;
    void OnGamePause() override;
    void OnGameFail() override;
    void OnGameComplete() override;
    void OnMoreGames() override;
    void OnExitScreen() override;
    void OnSettingsScreen() override;

    // --- ads ---------------------------------------------------------------
    // Shows an interstitial unless the ad-free window runs ("Intersitial bnd"
    // is logged then). An interstitial never pays anything.
    void ShowIntersitialAd();
    void ShowInterstitials() { ShowIntersitialAd(); }
    [[nodiscard]] bool HasInterstitial() const;
    void ShowBannerTop();
    void ShowBannerBottom();
    void ShowBannerAd();
    void HideBannerAd();
    void HideBanner();
    void DestroyBanner();
    [[nodiscard]] bool HasRewardedVideo() const;
    void ShowRewardedVideo(RewardType rewardType, int rewardAmount);
    // A rewarded video with no request of its own: its completion raises
    // onRewardedVideoCallBack and nothing else.
    void ShowRewardedVideosNew();
    // True while an ad page or a network's full-screen ad is up.
    [[nodiscard]] bool IsShowingAd() const;

    // --- ad-free window ----------------------------------------------------
    // Starts (or restarts) a window of timeInterval seconds without
    // interstitials, from the engine's clock; it is stored, so it survives a
    // restart. Called for completed videos only (the menu's counter).
    void StartAdFreeWindow();
    // True while the stored window runs; ends it (writing "RemoveAds" =
    // "false") once the clock is past its end or before its start.
    [[nodiscard]] bool IsAdFree();
    // Ends the window if it is over; run every frame by the manager.
    void Timer();

    // --- analytics ---------------------------------------------------------
    void SetEvent(const std::string& EventName);
    void SetEventWithParam(const std::string& ScreenName, const std::string& EventName, int value);

    // --- scenes and dialogs ------------------------------------------------
    void LoadScene(const std::string& sceneName);
    void LoadScene(int sceneIndex);
    // Picks the DialogBox form as ShowPopUp does: a message with one button
    // when there is no negative caption, one button and no message when the
    // message is empty, two buttons otherwise.
    void ShowPopUp(const std::string& popUpName, const std::string& heading, const std::string& positiveButtonText,
                   const std::string& negativeButtonText, const std::string& instruction,
                   engine::Sprite* image = nullptr);
    void ShowRateUsPopUp();
    void SetCanvas(engine::GameObject* canvas) { CanvasObj = canvas; }
    [[nodiscard]] engine::GameObject* GetCanvas() const { return CanvasObj.Get(); }
    // Opens the app's store page (the rate-us prompt's Yes).
    void OpenStorePage();

    // --- consent (AdsManagerConsent.cpp) -----------------------------------
    // Starts the country lookup; StartConsent runs once it has an answer (or
    // none) and the main menu is up. Runs once per process from Start.
    void CheckConsent();
    void StartConsent();
    void AskConsent() { ShowAgePopUp(); }
    void ShowAgePopUp();
    void ShowConsentPopup();
    void SetConsent(bool _consent);
    void ShowIPPermissionPopUp();
    void IPPermissionResult(bool permission);
    // Whether consent is asked in that country ("GR" and "GB" count as the
    // "EL" and "UK" of the region list).
    [[nodiscard]] static bool InConsentRegion(const std::string& code);
    // The "countryCode" of a lookup answer when it is two capital letters,
    // else empty.
    [[nodiscard]] static std::string ParseCountryCode(const std::string& body);
    void OpenPrivacyPolicy(int account) const;

    // Configured on the manager's template.
    std::string mediationAppKey;  // a credential: never logged
    bool isPrefStoreDelete = false;  // debug builds only: deletes every preference when made
    engine::Ref<Vendrel::DialogBox> DialogBox;
    engine::Ref<Vendrel::DialogBox> consentDialog;  // the dialog template with the privacy-policy button
    engine::Ref<Vendrel::Loading> Loading;
    engine::Ref<CustomAd> customAd;           // the promotion page template
    engine::Ref<engine::Canvas> adCanvas;     // top-most canvas the pages go on
    engine::Ref<engine::GameObject> banner;   // the local banner strip
    float interstitialCloseDelay = 2.0f;      // seconds before a page can be closed
    float rewardedVideoSeconds = 5.0f;        // length of a rewarded page
    struct Promotion {
        std::string title;
        std::string gameLink;  // https only
        engine::Ref<engine::Sprite> picture;
        void Reflect(engine::Reflector& r);
    };
    std::vector<Promotion> promotions;
    std::string storeAppDetailsUrl;  // followed by applicationId
    std::string applicationId;
    std::string countryLookupUrl;    // https; empty: no lookup, the country is unknown
    std::string countryLookupCaFile; // trusted certificates for it; empty: the system store
    float countryLookupTimeout = 5.0f;
    std::string privacyPolicyUrl;                // the consent dialog's page
    std::vector<std::string> accountPolicyUrls;  // PolicyUI accounts 1 ... 11

    // State.
    RewardVideoResults _rewardVideoResults = RewardVideoResults::Failed;
    RewardType _rewardType = RewardType::Cash;
    int _rewardValue = 0;
    engine::Ref<engine::GameObject> CanvasObj;
    std::string countryCode;
    float timeInterval = 300.0f;  // ad-free window, seconds

private:
    void OnInterstitialsAds(engine::AdResult result, const engine::AdPlacementInfo& info);
    void RewardBasedVideo_OnAdRewarded(engine::AdResult result, const engine::AdPlacementInfo& info);
    void FinishRequest(RewardVideoResults result);
    void OnNetworkClosed(engine::AdUnit unit);
    void InitializeAnalytics();
    // Where dialogs and loading screens go: the registered canvas, else the
    // active scene's first canvas.
    [[nodiscard]] engine::Transform* PopUpParent() const;
    Vendrel::DialogBox* NewDialog(const engine::Ref<Vendrel::DialogBox>& dialogTemplate);
    [[nodiscard]] bool IsInstance() const;
    engine::AdNetwork* Network() const;
    void PollCountry();

    static inline engine::Ref<AdsManager> instance_;
    static inline bool isCreated = false;
    static inline bool consentChecked_ = false;
    bool requestRunning_ = false;
    bool adFreeActive_ = false;  // cached "RemoveAds" == "true", so a frame reads no store
    double nextWindowCheck_ = 0.0;
    std::unique_ptr<engine::WebRequest> lookup_;
    bool consentDue_ = false;  // the lookup is over; ask once the menu shows
};

}  // namespace Vendrel
