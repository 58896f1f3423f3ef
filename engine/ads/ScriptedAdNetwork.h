#pragma once
// Test stand-in for the ad network: the test decides which units are ready
// and how each shown ad ends. An ad stays up until the test ends it with
// Finish (or, with an automatic outcome set, until the next Update).
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"

namespace engine {

class ScriptedAdNetwork final : public AdNetwork {
public:
    void Init(std::string_view appKey, AdUnit unit) override;
    void Load(AdUnit unit) override { ++loads_[Index(unit)]; }
    [[nodiscard]] bool IsReady(AdUnit unit) const override { return ready_[Index(unit)]; }
    void Show(AdUnit unit, Done done) override;
    [[nodiscard]] bool Showing() const override { return bool(pending_); }
    void LoadBanner(BannerPosition position) override;
    void ShowBanner() override { bannerVisible_ = bannerLoaded_; }
    void HideBanner() override { bannerVisible_ = false; }
    void DestroyBanner() override { bannerLoaded_ = bannerVisible_ = false; }
    [[nodiscard]] bool BannerVisible() const override { return bannerVisible_; }
    void Update() override;

    // Script.
    void Ready(AdUnit unit, bool ready) { ready_[Index(unit)] = ready; }
    // Every later Show ends with this result at the next Update; none: it
    // stays up until Finish.
    void AutoOutcome(std::optional<AdResult> result) { auto_ = result; }
    // Ends the ad that is up with `result` at the next Update.
    void Finish(AdResult result) { finish_ = result; }

    // What happened.
    [[nodiscard]] int Shows(AdUnit unit) const { return shows_[Index(unit)]; }
    [[nodiscard]] int Loads(AdUnit unit) const { return loads_[Index(unit)]; }
    [[nodiscard]] int Inits() const { return inits_; }
    [[nodiscard]] bool InitKeyMatches(std::string_view key) const { return key == key_; }
    [[nodiscard]] std::optional<BannerPosition> BannerAt() const { return bannerLoaded_ ? std::optional(bannerAt_) : std::nullopt; }
    [[nodiscard]] std::optional<AdUnit> ShowingUnit() const { return pending_ ? std::optional(pendingUnit_) : std::nullopt; }

private:
    static constexpr int Index(AdUnit unit) { return int(unit); }

    bool ready_[3] = {false, false, false};
    int shows_[3] = {0, 0, 0};
    int loads_[3] = {0, 0, 0};
    int inits_ = 0;
    std::string key_;
    Done pending_;
    AdUnit pendingUnit_ = AdUnit::Interstitial;
    std::vector<Done> refused_;
    std::optional<AdResult> auto_;
    std::optional<AdResult> finish_;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    BannerPosition bannerAt_ = BannerPosition::Top;
};

}  // namespace engine
