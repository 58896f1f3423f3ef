/*
 * Plays the ad network from scripted state: Show either parks a request as the pending ad or
 * queues it as refused, and Update answers both later. Refusals are answered first, with Failed,
 * and then the pending ad if it has an outcome.
 */
#include "engine/ads/ScriptedAdNetwork.h"

#include <utility>

namespace engine {

void ScriptedAdNetwork::Init(std::string_view appKey, AdUnit /*unit*/) {
    ++inits_;
    key_ = appKey;
}

void ScriptedAdNetwork::Show(AdUnit unit, Done done) {
    if (pending_ || unit == AdUnit::Banner || !IsReady(unit)) {
        refused_.push_back(std::move(done));
        return;
    }
    ++shows_[Index(unit)];
    pending_ = std::move(done);
    pendingUnit_ = unit;
    finish_ = auto_;
}

void ScriptedAdNetwork::LoadBanner(BannerPosition position) {
    bannerLoaded_ = true;
    bannerAt_ = position;
}

void ScriptedAdNetwork::Update() {
    // The list is taken first, so a request refused during these callbacks waits for the next
    // Update.
    std::vector<Done> refused = std::move(refused_);
    refused_.clear();
    for (Done& done : refused) done(AdResult::Failed, {});
    if (!pending_ || !finish_) return;
    Done done = std::move(pending_);
    pending_ = nullptr;
    const AdResult result = *finish_;
    finish_.reset();
    const AdPlacementInfo info{pendingUnit_ == AdUnit::RewardedVideo ? "DefaultRewardedVideo" : "DefaultInterstitial",
                               "Reward", pendingUnit_ == AdUnit::RewardedVideo ? 1 : 0};
    done(result, info);
    Closed.Raise(pendingUnit_);
}

}  // namespace engine
