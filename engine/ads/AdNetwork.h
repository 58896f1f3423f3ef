#pragma once
// The ad-mediation service the game shows ads through. Three units: a
// full-screen interstitial, a banner and a full-screen rewarded video.
//
// Contract for every implementation (the game's local network, the scripted
// one of the tests, an adapter over a vendor SDK):
// - everything is called on the main thread;
// - Show answers every request with exactly one result, through `done`, and
//   never from inside Show itself: results are handed over from Update, which
//   the caller runs once a frame (an SDK that reports on its own threads
//   queues its reports and delivers them there);
// - a unit that is not ready answers Failed; Show while another full-screen ad
//   is up answers Failed too;
// - a rewarded video is Completed only when watched to the end; closed before
//   that it is Skipped. An interstitial that was shown and closed is Completed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/events/Event.h"

namespace engine {

enum class AdUnit { Interstitial, Banner, RewardedVideo };
enum class AdResult { Completed, Skipped, Failed };
enum class BannerPosition { Top, Bottom };

// What the network reports about a finished rewarded video: the placement it
// was configured under and the reward the network itself attaches (the game
// decides what it pays; these are informational).
struct AdPlacementInfo {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

class AdNetwork {
public:
    using Done = std::function<void(AdResult, const AdPlacementInfo&)>;

    virtual ~AdNetwork() = default;

    // Starts one unit with the application key. The key is a credential of the
    // publisher: implementations never log or store it.
    virtual void Init(std::string_view appKey, AdUnit unit) = 0;
    // Asks the network to fetch a full-screen ad of that unit in the background.
    virtual void Load(AdUnit unit) = 0;
    [[nodiscard]] virtual bool IsReady(AdUnit unit) const = 0;
    // Shows a full-screen ad (Interstitial or RewardedVideo).
    virtual void Show(AdUnit unit, Done done) = 0;
    // True while a full-screen ad is up.
    [[nodiscard]] virtual bool Showing() const = 0;

    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    [[nodiscard]] virtual bool BannerVisible() const = 0;

    // Once a frame on the main thread: advances the network and hands over
    // finished results.
    virtual void Update() = 0;

    // Raised from Update when a full-screen ad of that unit has closed.
    Event<AdUnit> Closed;
};

}  // namespace engine
