// The ads manager over a scripted ad network, on the game's content: the
// rewarded-video contract, interstitials, the ad-free window, the rate-us
// prompt, dialogs and the country lookup.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Api.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CustomAd.h"
#include "game/ads/DialogBox.h"
#include "game/ads/GameBox.h"
#include "game/menu/Loading.h"
#include "support/GameRuntime.h"
#include "support/HttpsTestServer.h"

namespace {

using engine::AdResult;
using engine::AdUnit;
using Vendrel::AdsManager;

// Records what one requester's handler was told.
struct Requester : engine::Component {
    void OnVideo(RewardVideoResults result, RewardType type, int amount) {
        ++calls;
        last = result;
        lastType = type;
        lastAmount = amount;
    }
    // The handler goes in before the request, because a request that cannot be shown is answered
    // inside ShowRewardedVideo itself.
    void Ask(AdsManager& ads, RewardType type, int amount) {
        AdsManager::OnRewardedVideoCallBack.Add(this, &Requester::OnVideo);
        ads.ShowRewardedVideo(type, amount);
    }
    // The last result starts as Failed, so a failed outcome proves something only together with
    // the call count.
    int calls = 0;
    RewardVideoResults last = RewardVideoResults::Failed;
    RewardType lastType = RewardType::Cash;
    int lastAmount = -1;
};

// A runtime with a scripted network and recording analytics, the ads manager
// from its template, and a canvas for dialogs.
class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        auto network = std::make_unique<engine::ScriptedAdNetwork>();
        // The pointer is taken before the move: the runtime owns the network from then on, and net
        // merely borrows it to script results.
        net = network.get();
        t.runtime.Ads(std::move(network));
        engine::GameObject* tmpl = t.runtime.GetContent().Template("templates/AdsManager.json").Get();
        // ASSERT leaves SetUp early if the template is missing, before it is dereferenced.
        ASSERT_NE(tmpl, nullptr);
        ads = engine::Instantiate(*tmpl)->GetComponent<AdsManager>();
        canvas = t.runtime.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Dialogs and loading screens are created under this canvas, which is where the tests look
        // for them.
        ads->SetCanvas(canvas);
        t.Frames(1);
    }
    Requester* NewRequester() { return t.runtime.CreateObject("Requester")->AddComponent<Requester>(); }
    // The cast relies on the test runtime having been built with a manual clock; the opener below
    // relies on its recording type in the same way.
    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(t.runtime.GetClock()); }
    engine::RecordingUrlOpener& Urls() { return static_cast<engine::RecordingUrlOpener&>(t.runtime.Urls()); }
    // Ends the showing ad and runs a frame, so that the result has reached the handlers before a
    // test checks them.
    void End(AdResult result) {
        net->Finish(result);
        t.Frames(1);
    }

    testing_support::GameRuntime t;
    engine::ScriptedAdNetwork* net = nullptr;
    AdsManager* ads = nullptr;
    engine::GameObject* canvas = nullptr;
};

// All cases share one manager, so each also shows that the case before it left no handler or
// pending request behind.
TEST_F(Ads, EveryRequestEndsInOneResultForItsOwnHandlerOnly) {
    struct Case {
        const char* name;
        bool ready;
        std::optional<AdResult> outcome;  // none: not shown
        RewardVideoResults expected;
    };
    const Case cases[] = {
        {"completed", true, AdResult::Completed, RewardVideoResults::Completed},
        {"closed early", true, AdResult::Skipped, RewardVideoResults::Skipped},
        {"failed", true, AdResult::Failed, RewardVideoResults::Failed},
        {"unavailable", false, std::nullopt, RewardVideoResults::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net->Ready(AdUnit::RewardedVideo, c.ready);
        // A new requester starts from zero calls, so the counts below belong to this case alone.
        Requester* r = NewRequester();
        r->Ask(*ads, RewardType::Grenades, 2);
        // With no video ready this block is skipped, and the failure must have arrived already,
        // without a frame.
        if (c.outcome) {
            EXPECT_EQ(r->calls, 0);  // not before the video has ended
            End(*c.outcome);
        }
        EXPECT_EQ(r->calls, 1);
        EXPECT_EQ(r->last, c.expected);
        EXPECT_EQ(r->lastType, RewardType::Grenades);
        EXPECT_EQ(r->lastAmount, 2);
        // Handlers are one-shot: the manager clears the event once it has delivered the result.
        EXPECT_TRUE(AdsManager::OnRewardedVideoCallBack.Empty());
        // Two idle frames would bring out a second, late delivery.
        t.Frames(2);
        EXPECT_EQ(r->calls, 1);
    }
}

// Refusing the second request must not disturb the handler of the first, whose video is still
// showing.
TEST_F(Ads, ASecondRequestWhileOneShowsFailsAtOnceAndALaterVideoPaysNoStaleHandler) {
    net->Ready(AdUnit::RewardedVideo, true);
    Requester* first = NewRequester();
    Requester* second = NewRequester();
    first->Ask(*ads, RewardType::Cash, 100);
    second->Ask(*ads, RewardType::Grenades, 1);
    // The refusal arrives during the call itself and goes to the second requester; the first is
    // answered when its video ends.
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(second->last, RewardVideoResults::Failed);
    End(AdResult::Skipped);
    EXPECT_EQ(first->last, RewardVideoResults::Skipped);

    Requester* third = NewRequester();
    third->Ask(*ads, RewardType::Grenades, 1);
    End(AdResult::Completed);
    EXPECT_EQ(third->last, RewardVideoResults::Completed);
    EXPECT_EQ(first->calls, 1);  // its video was closed early: nothing more for it
    EXPECT_EQ(second->calls, 1);
    // The amount is that of the latest request, not the 100 asked for by the first.
    EXPECT_EQ(ads->_rewardValue, 1);
}

// A handler is registered without any request, so a completed interstitial that wrongly counted as
// a rewarded video would reach it.
TEST_F(Ads, AnInterstitialWatchedToTheEndPaysNoRequesterAndTheNextOneIsLoaded) {
    net->Ready(AdUnit::Interstitial, true);
    Requester* r = NewRequester();
    AdsManager::OnRewardedVideoCallBack.Add(r, &Requester::OnVideo);
    // Loads made during start-up are counted out, leaving the one that follows the finished ad.
    const int loads = net->Loads(AdUnit::Interstitial);
    ads->OnNextButton();
    EXPECT_EQ(net->ShowingUnit(), AdUnit::Interstitial);
    End(AdResult::Completed);
    EXPECT_EQ(r->calls, 0);
    EXPECT_EQ(net->Loads(AdUnit::Interstitial), loads + 1);
    // The event is static and no result has cleared it, so the handler must be taken off by hand
    // or it would carry over into later tests.
    AdsManager::OnRewardedVideoCallBack.Remove(r, &Requester::OnVideo);
}

// The placement-only event: listeners hear of every completed video shown
// without a request of its own, and only of those.
struct Listener : engine::Component {
    void OnPlacement(const engine::AdPlacementInfo& info) { names.push_back(info.placementName); }
    std::vector<std::string> names;
};

TEST_F(Ads, AVideoWithoutARequestOfItsOwnReportsOnlyToThePlacementEvent) {
    net->Ready(AdUnit::RewardedVideo, true);
    auto* listener = t.runtime.CreateObject("Listener")->AddComponent<Listener>();
    // This event differs from the requesters' one only in its lower-case first letter; they are
    // separate lists with different arguments.
    AdsManager::onRewardedVideoCallBack.Add(listener, &Listener::OnPlacement);
    ads->ShowRewardedVideosNew();
    End(AdResult::Skipped);
    ads->ShowRewardedVideosNew();
    End(AdResult::Completed);
    // Two videos were shown but there is one name: the skipped one is not reported.
    EXPECT_EQ(listener->names, std::vector<std::string>{"DefaultRewardedVideo"});
    Requester* r = NewRequester();
    // A video with a requester pays that requester and leaves the placement event silent, so the
    // count stays at one.
    r->Ask(*ads, RewardType::Cash, 100);
    End(AdResult::Completed);
    EXPECT_EQ(listener->names.size(), 1u);
    AdsManager::onRewardedVideoCallBack.Remove(listener, &Listener::OnPlacement);
}

TEST_F(Ads, TheAdFreeWindowHoldsAcrossARestartEndsAfterItsTimeAndWhenTheClockGoesBack) {
    net->Ready(AdUnit::Interstitial, true);
    // A fixed start time makes the window's edges exact to the second.
    Clock().Set(engine::DateTime(2026, 12, 24, 10, 0, 0));
    ads->StartAdFreeWindow();
    // A pause normally shows an interstitial; inside the window it writes a log line instead, and
    // the network counts no show.
    ads->OnGamePause();
    EXPECT_TRUE(t.runtime.Log().Contains("Intersitial bnd"));
    EXPECT_EQ(net->Shows(AdUnit::Interstitial), 0);
    EXPECT_EQ(engine::Prefs().GetString("RemoveAds"), "true");

    // Another process later: the window is read back from the store.
    Clock().Advance(engine::TimeSpan::FromSeconds(299));
    EXPECT_TRUE(ads->IsAdFree());
    // The window lasts 300 seconds and its end is exclusive: 299 is still inside, 300 is out.
    Clock().Advance(engine::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(ads->IsAdFree());
    // No frame has run since the clock moved, so it is IsAdFree itself that notices the end and
    // stores "false". A call to it can therefore change the store.
    EXPECT_EQ(engine::Prefs().GetString("RemoveAds"), "false");
    EXPECT_TRUE(t.runtime.Log().Contains("Inter onn"));
    ads->OnGamePause();
    EXPECT_EQ(net->Shows(AdUnit::Interstitial), 1);
    End(AdResult::Completed);

    ads->StartAdFreeWindow();
    // A time before the stored start counts as expired; otherwise winding the clock back would
    // prolong the window.
    Clock().Advance(engine::TimeSpan::FromSeconds(-60));  // wound back before the start
    EXPECT_FALSE(ads->IsAdFree());
    EXPECT_EQ(engine::Prefs().GetString("RemoveAds"), "false");
}

TEST_F(Ads, RateUsYesOpensTheStorePageOnceAndThePromptNeverReturns) {
    ads->ShowRateUsPopUp();
    auto* dialog = canvas->GetComponentInChildren<Vendrel::DialogBox>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->gameObject()->Name(), "RateUsPopUp");
    dialog->positiveButton->Click();
    // No frame runs between the clicks, so the dialog still exists for the second one, yet the
    // page is opened once.
    dialog->positiveButton->Click();  // pressed twice before it is gone
    t.Frames(1);
    ASSERT_EQ(Urls().Urls().size(), 1u);
    EXPECT_EQ(Urls().Urls()[0], "https://vendrel.example/store/apps/details?id=com.vendrel.game");
    EXPECT_EQ(engine::Prefs().GetString("RateUsClicked"), "true");
    EXPECT_EQ(canvas->GetComponentInChildren<Vendrel::DialogBox>(), nullptr);
    // With "RateUsClicked" stored as "true" the call creates no dialog at all.
    ads->ShowRateUsPopUp();
    EXPECT_EQ(canvas->GetComponentInChildren<Vendrel::DialogBox>(), nullptr);
}

TEST_F(Ads, DialogFormsPlaceTheirButtonsAndLogTheirHeading) {
    // The empty fourth argument means no negative button: it is hidden, and the remaining button
    // and the text move to x 0.
    ads->ShowPopUp("pvp", "Locked", "OK", "", "Coming soon.", nullptr);
    auto* one = canvas->GetComponentInChildren<Vendrel::DialogBox>();
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(one->negativeButton->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(one->positiveButton->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(one->instructionText->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0.0f);
    one->positiveButton->Click();
    // The frame lets the first dialog go, so the lookup after it finds the new one.
    t.Frames(1);
    ads->ShowIPPermissionPopUp();
    auto* two = canvas->GetComponentInChildren<Vendrel::DialogBox>();
    ASSERT_NE(two, nullptr);
    // With two buttons they stand 150 to either side of the middle, the positive one on the left.
    EXPECT_FLOAT_EQ(two->positiveButton->GetComponent<engine::RectTransform>()->AnchoredPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(two->negativeButton->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 150.0f);
    EXPECT_FALSE(two->bottomLineText->gameObject()->ActiveSelf());
    two->negativeButton->Click();  // the answer is kept; the prompt does not come back as "true" only
    t.Frames(1);
    EXPECT_EQ(engine::Prefs().GetString("IPPermission"), "false");
    // "PermissionGranted" becomes "true" even after a refusal, so the player's actual answer has
    // to be read from "IPPermission".
    EXPECT_EQ(engine::Prefs().GetString("PermissionGranted"), "true");
}

TEST_F(Ads, ASecondManagerDestroysItselfAndTheFirstStays) {
    AdsManager* second = engine::Instantiate(*t.runtime.GetContent().Template("templates/AdsManager.json").Get())
                             ->GetComponent<AdsManager>();
    // The reference turns empty when its object is destroyed, so it can be tested where the plain
    // pointer would dangle.
    engine::Ref<AdsManager> copy(second);
    t.Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AdsManager::Instance(), ads);
}

// The loading screen and the banner appear within the call to LoadScene, while the scene itself
// becomes active some frames later.
TEST_F(Ads, LoadingTheGameplaySceneShowsTheBannerFiresTheLoadingPlacementOnceAndLogsTheScene) {
    net->Ready(AdUnit::Interstitial, true);
    ads->LoadScene("GamePlay");
    auto* screen = canvas->GetComponentInChildren<Vendrel::Loading>();
    ASSERT_NE(screen, nullptr);  // a fresh copy under the registered canvas
    EXPECT_TRUE(net->BannerVisible());
    EXPECT_EQ(net->BannerAt(), engine::BannerPosition::Top);
    // Loading takes a number of frames that the test does not fix; the limit of ten ends the loop
    // if the scene never arrives.
    for (int i = 0; i < 10 && engine::Scenes().ActiveScene().Name() != "GamePlay"; ++i) t.Frames(1);
    EXPECT_EQ(engine::Scenes().ActiveScene().Name(), "GamePlay");
    EXPECT_EQ(net->Shows(AdUnit::Interstitial), 1);
    const std::string analytics = testing_support::ReadFile(t.data / "analytics.jsonl");
    // The space after "Loading" is part of the event name and must match.
    EXPECT_NE(analytics.find(R"("event":"Loading ","param":"GamePlay")"), std::string::npos);
}

TEST_F(Ads, TheGameplayBannerLeavesWithTheGameplaySceneAndOnlyItsLoadFiresAPlacement) {
    net->Ready(AdUnit::Interstitial, true);
    // The scene parameter is generic because LoadScene takes either a name or a build index.
    auto loadAndWait = [&](auto scene, const char* name) {
        ads->LoadScene(scene);
        for (int i = 0; i < 10 && engine::Scenes().ActiveScene().Name() != name; ++i) t.Frames(1);
        // This ASSERT returns from the lambda only, so the test goes on with the next step after a
        // failure.
        ASSERT_EQ(engine::Scenes().ActiveScene().Name(), name);
        // An interstitial left open would still be showing during the next load, so it is finished
        // first.
        if (net->Showing()) End(AdResult::Completed);
    };
    loadAndWait("GamePlay", "GamePlay");
    EXPECT_TRUE(net->BannerVisible());
    loadAndWait("MainMenu", "MainMenu");
    EXPECT_FALSE(net->BannerVisible()) << "the menu shows no gameplay banner";
    loadAndWait("GamePlay", "GamePlay");
    EXPECT_TRUE(net->BannerVisible()) << "the next mission shows it again";
    loadAndWait(0, engine::Scenes().NameOfBuildIndex(0).c_str());  // the pause screen's way home
    EXPECT_FALSE(net->BannerVisible());
    // Four loads were made, two of them of GamePlay, which accounts for the two shows.
    EXPECT_EQ(net->Shows(AdUnit::Interstitial), 2) << "one per gameplay load, none for the others";
}

TEST_F(Ads, AFailedLoadShowsAMessageAndPutsThePlayerBack) {
    ads->LoadScene("NoSuchScene");
    engine::Ref<Vendrel::Loading> screen(canvas->GetComponentInChildren<Vendrel::Loading>());
    ASSERT_TRUE(screen);
    t.Frames(1);
    EXPECT_EQ(screen->LoadingPercentage->Value(), "Could not load the scene");
    // Waits out the message at 60 frames a second, plus two frames for the screen to be removed.
    t.Frames(int(Vendrel::Loading::kFailureMessageSeconds * 60) + 2);
    EXPECT_FALSE(screen);
    EXPECT_NE(engine::Scenes().ActiveScene().Name(), "NoSuchScene");
}

TEST_F(Ads, EachGameBoxRequestCarriesItsOwnHandlers) {
    engine::GameObject* box = engine::Instantiate(*t.runtime.GetContent().Template("templates/GameBox.json").Get(),
                                                  canvas->transform());
    auto* gameBox = box->GetComponent<Vendrel::GameBox>();
    int first = 0, second = 0;
    auto x = [](const engine::Button& b) {
        return b.gameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    };
    // The template's own position is read before the first Show, since a lone button is moved to x
    // 0.
    const float pairedX = x(*gameBox->positiveButton);
    ASSERT_NE(pairedX, 0.0f) << "the layout puts the two buttons side by side";
    gameBox->Show({.Title = "Upgrade", .Positive = "Yes", .OnPositive = [&] { ++first; }});
    EXPECT_FALSE(gameBox->negativeButton->gameObject()->ActiveSelf());
    EXPECT_EQ(x(*gameBox->positiveButton), 0.0f) << "a lone button stands in the middle";
    // Without a TopBar text the title is used in the bar; the second Show gives both, and there
    // the bar text wins.
    EXPECT_EQ(gameBox->TopBarTitle->Value(), "Upgrade");
    gameBox->Show({.TopBar = "Store", .Title = "Buy", .Positive = "Yes", .Negative = "No",
                   .OnPositive = [&] { ++second; }});
    // The second Show puts the button back beside its neighbour, so no layout is left over from
    // the first.
    EXPECT_EQ(x(*gameBox->positiveButton), pairedX);
    EXPECT_NE(x(*gameBox->negativeButton), 0.0f);
    gameBox->positiveButton->Click();
    // Showing again replaces the earlier handler: one click raises the second counter and leaves
    // the first at 0.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(gameBox->TopBarTitle->Value(), "Store");
    gameBox->exitButton->Click();
    // The exit button deactivates the box.
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(Ads, APromotionPageOpensOnlyAnHttpsLinkItWasGiven) {
    auto* page = engine::Instantiate(*t.runtime.GetContent().Template("templates/AdPage.json").Get(),
                                     canvas->transform())->GetComponent<Vendrel::CustomAd>();
    t.Frames(1);
    // No link has been set yet, so the click opens nothing.
    page->downloadButton->Click();
    EXPECT_TRUE(Urls().Urls().empty());
    // Any scheme other than https is refused when the page is clicked, so this link never reaches
    // the opener.
    page->SetCustomAd("javascript:alert(1)", nullptr);
    page->gameImage->Click();
    EXPECT_TRUE(Urls().Urls().empty());
    page->SetCustomAd("https://vendrel.example/apps/dead-run", nullptr);
    page->gameImage->Click();
    ASSERT_EQ(Urls().Urls().size(), 1u);
    engine::Ref<Vendrel::CustomAd> ref(page);
    page->closeButton->Click();
    t.Frames(1);
    EXPECT_FALSE(ref);
}

// The main menu, its manager looking the country up on a local https server.
TEST(ConsentLookup, TheCountryDecidesWhetherTheAgePromptShowsOnTheMenu) {
    // One server serves every case; the numbered file names keep their answers apart.
    testing_support::HttpsTestServer server;
    struct Case {
        const char* answer;
        bool asked;
    };
    // An answer that cannot be read leads to the prompt, just as a country inside the region does.
    const Case cases[] = {{R"({"countryCode":"DE"})", true},  {R"({"countryCode":"US"})", false},
                          {R"({"countryCode":"GR"})", true},  {R"({"countryCode":"GB"})", true},
                          {"<html>not json</html>", true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new runtime for each case keeps a stored answer or country from deciding the next one.
        testing_support::GameRuntime t;
        // The network must be in place before the menu scene brings up its manager.
        t.runtime.Ads(std::make_unique<engine::ScriptedAdNetwork>());
        ASSERT_TRUE(engine::Scenes().LoadScene("MainMenu"));
        AdsManager* ads = AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
        // Address and certificate are set before the first frame runs, so the lookup goes to the
        // local server.
        ads->countryLookupUrl = server.Serve("answer" + std::to_string(n++) + ".json", c.answer);
        ads->countryLookupCaFile = server.CertificateFile();
        // The country code alone cannot end the wait, since an unreadable answer leaves it empty;
        // the prompt is then the sign. The sleeps add up to at most 600 x 5 ms, about 3 seconds.
        for (int i = 0; i < 600 && ads->countryCode.empty() && !engine::GameObject::Find("AgePopUp"); ++i) {
            t.Frames(1);
            // The request travels in real time, which stepping frames does not advance.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The code may be known before the prompt has been created, so two more frames pass before
        // the check.
        t.Frames(2);
        EXPECT_EQ(engine::GameObject::Find("AgePopUp") != nullptr, c.asked);
    }
}

TEST(CountryCode, OnlyTwoCapitalLettersCountAndBothSpellingsOfGreeceAndBritainAreInTheRegion) {
    EXPECT_EQ(AdsManager::ParseCountryCode(R"({"status":"success","countryCode":"DE"})"), "DE");
    // Lower case is rejected, not converted.
    EXPECT_EQ(AdsManager::ParseCountryCode(R"({"countryCode":"de"})"), "");
    EXPECT_EQ(AdsManager::ParseCountryCode(R"({"countryCode":"DEU"})"), "");
    EXPECT_EQ(AdsManager::ParseCountryCode(R"({"countryCode":7})"), "");
    EXPECT_EQ(AdsManager::ParseCountryCode("<html>garbage"), "");
    // Nested arrays hold a plausible code but no "countryCode" member, so the result is empty.
    EXPECT_EQ(AdsManager::ParseCountryCode(R"([[[[[[[[[[[[["DE"]]]]]]]]]]]]])"), "");
    for (const char* code : {"DE", "GR", "EL", "GB", "UK"}) EXPECT_TRUE(AdsManager::InConsentRegion(code)) << code;
    EXPECT_FALSE(AdsManager::InConsentRegion("US"));
}

}  // namespace
