/*
 * Plays interstitials and rewarded videos as CustomAd pages and drives the banner object held by
 * AdsManager. Show makes the page and keeps the caller's callback; Update, which has to be called
 * regularly, measures the time, takes an empty page_ as a closed page and hands the result to End.
 * End answers the callback and then raises Closed. A request that cannot be shown is queued and
 * answered with Failed at the next Update.
 */
#include "game/ads/LocalAdNetwork.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Api.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CustomAd.h"

namespace Vendrel {

LocalAdNetwork::LocalAdNetwork(AdsManager& settings) : settings_(&settings) {}

bool LocalAdNetwork::IsReady(engine::AdUnit unit) const {
    const AdsManager* s = settings_.Get();
    return unit != engine::AdUnit::Banner && s && s->customAd && s->adCanvas;
}

void LocalAdNetwork::Show(engine::AdUnit unit, Done done) {
    if (Showing() || !IsReady(unit)) {
        refused_.push_back(std::move(done));  // answered at the next Update, never from inside Show
        return;
    }
    AdsManager& s = *settings_.Get();
    page_ = engine::Instantiate(*s.customAd, s.adCanvas->transform());
    page_->gameObject()->SetActive(true);
    if (!s.promotions.empty()) {
        // Promotions take turns: three of them give 0, 1, 2, 0. The modulo here also covers a list
        // that has become shorter since the last ad.
        const AdsManager::Promotion& promotion = s.promotions[std::size_t(nextPromotion_) % s.promotions.size()];
        nextPromotion_ = (nextPromotion_ + 1) % int(s.promotions.size());
        page_->SetCustomAd(promotion.gameLink, promotion.picture.Get());
        if (page_->titleText) page_->titleText->Value(promotion.title);
    }
    unit_ = unit;
    done_ = std::move(done);
    shownAt_ = engine::GetTime().UnscaledSecondsPrecise();
    shownCountdown_ = -1;
    const bool closable = unit == engine::AdUnit::RewardedVideo;  // closing a video early is a skip
    if (page_->closeButton) page_->closeButton->gameObject()->SetActive(closable);
    const double length = double(unit == engine::AdUnit::RewardedVideo ? s.rewardedVideoSeconds : s.interstitialCloseDelay);
    ShowCountdown(int(std::ceil(length)));
}

// Update calls this each time while the page counts down, but the text is written only when the
// whole second changes. At 0 the interstitial's line is emptied.
void LocalAdNetwork::ShowCountdown(int seconds) {
    if (seconds == shownCountdown_ || !page_ || !page_->countdownText) return;
    shownCountdown_ = seconds;
    if (unit_ == engine::AdUnit::RewardedVideo)
        page_->countdownText->Value(fmt::format("Reward in {}", seconds));
    else
        page_->countdownText->Value(seconds > 0 ? fmt::format("Close in {}", seconds) : std::string());
}

void LocalAdNetwork::Update() {
    if (!refused_.empty()) {
        // Moved out first: a callback may call Show and be refused again, and that request then
        // waits for the next Update instead of changing the list being walked.
        std::vector<Done> refused = std::move(refused_);
        refused_.clear();
        for (Done& done : refused) done(engine::AdResult::Failed, {});
    }
    if (!done_) return;
    const AdsManager* s = settings_.Get();
    const double elapsed = engine::GetTime().UnscaledSecondsPrecise() - shownAt_;
    if (unit_ == engine::AdUnit::RewardedVideo) {
        const double length = s ? double(s->rewardedVideoSeconds) : 0.0;
        // The page went before the video ended it: closed at 3 s of 5 s, this is Skipped.
        if (!page_) return End(elapsed >= length ? engine::AdResult::Completed : engine::AdResult::Skipped);
        if (elapsed >= length - 1e-6) {
            engine::Destroy(page_->gameObject());
            return End(engine::AdResult::Completed);
        }
        // Rounded up, so 5 s less 1.3 s shows 4. The 1e-6 keeps a tiny rounding error from turning
        // an exact 4 into 5.
        ShowCountdown(int(std::ceil(length - elapsed - 1e-6)));
        return;
    }
    // An interstitial has no end of its own: it stays until its page is gone and then counts as
    // Completed.
    if (!page_) return End(engine::AdResult::Completed);
    const double delay = s ? double(s->interstitialCloseDelay) : 0.0;
    const bool closable = elapsed >= delay - 1e-6;
    if (page_->closeButton && closable != page_->closeButton->gameObject()->ActiveSelf())
        page_->closeButton->gameObject()->SetActive(closable);
    ShowCountdown(closable ? 0 : int(std::ceil(delay - elapsed - 1e-6)));
}

void LocalAdNetwork::End(engine::AdResult result) {
    // page_ and done_ are let go before the callback runs, since it may call Show, which sets them
    // and unit_ anew; Closed therefore uses the saved unit.
    page_ = nullptr;
    const engine::AdUnit unit = unit_;
    const engine::AdPlacementInfo info{unit == engine::AdUnit::RewardedVideo ? "DefaultRewardedVideo" : "DefaultInterstitial",
                                       "Reward", unit == engine::AdUnit::RewardedVideo ? 1 : 0};
    std::exchange(done_, nullptr)(result, info);
    Closed.Raise(unit);
}

void LocalAdNetwork::LoadBanner(engine::BannerPosition position) {
    AdsManager* s = settings_.Get();
    if (!s || !s->banner) return;
    bannerLoaded_ = true;
    if (auto* rect = s->banner->GetComponent<engine::RectTransform>()) {
        const float y = position == engine::BannerPosition::Top ? 1.0f : 0.0f;
        // Both anchors and the pivot share one edge with no offset, so the banner lies against it,
        // centred across.
        rect->AnchorMin({0.5f, y});
        rect->AnchorMax({0.5f, y});
        rect->Pivot({0.5f, y});
        rect->AnchoredPosition({0.0f, 0.0f});
    }
}

void LocalAdNetwork::ShowBanner() {
    AdsManager* s = settings_.Get();
    if (s && s->banner && bannerLoaded_) s->banner->SetActive(true);
}

void LocalAdNetwork::HideBanner() {
    AdsManager* s = settings_.Get();
    if (s && s->banner) s->banner->SetActive(false);
}

void LocalAdNetwork::DestroyBanner() {
    // The banner object itself stays; ShowBanner does nothing until LoadBanner has run again.
    HideBanner();
    bannerLoaded_ = false;
}

bool LocalAdNetwork::BannerVisible() const {
    const AdsManager* s = settings_.Get();
    return s && s->banner && s->banner->ActiveInHierarchy();
}

}  // namespace Vendrel
