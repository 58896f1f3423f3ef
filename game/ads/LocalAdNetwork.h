#pragma once
// The ad network the game ships with: offline, it shows the game's own
// promotion pages (CustomAd) on the manager's top-most canvas.
// - An interstitial page can be closed once interstitialCloseDelay seconds
//   have passed; closed, it is Completed.
// - A rewarded page counts down rewardedVideoSeconds and closes itself at the
//   end (Completed); closed before that it is Skipped.
// Pages count real (unscaled) time, since the screens that ask for them often
// run at time scale 0. The banner is a strip on the same canvas.
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vendrel {

class AdsManager;
class CustomAd;

class LocalAdNetwork final : public engine::AdNetwork {
public:
    explicit LocalAdNetwork(AdsManager& settings);

    void Init(std::string_view /*appKey*/, engine::AdUnit /*unit*/) override {}
    void Load(engine::AdUnit /*unit*/) override {}
    [[nodiscard]] bool IsReady(engine::AdUnit unit) const override;
    void Show(engine::AdUnit unit, Done done) override;
    [[nodiscard]] bool Showing() const override { return bool(done_); }
    void LoadBanner(engine::BannerPosition position) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    [[nodiscard]] bool BannerVisible() const override;
    void Update() override;

private:
    void End(engine::AdResult result);
    void ShowCountdown(int seconds);

    engine::Ref<AdsManager> settings_;
    engine::Ref<CustomAd> page_;
    engine::AdUnit unit_ = engine::AdUnit::Interstitial;
    Done done_;
    std::vector<Done> refused_;
    double shownAt_ = 0.0;
    int shownCountdown_ = -1;
    int nextPromotion_ = 0;
    bool bannerLoaded_ = false;
};

}  // namespace Vendrel
