#pragma once
// The one way to the ad network. So far only what the mission run calls; no ad
// network is wired yet, so the placements show nothing and no rewarded video is
// ever ready unless a test makes one ready.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "game/data/Enums.h"

namespace Vendrel {

class AdsManager : public engine::Component {
public:
    // Raised when a video asked for with ShowRewardedVideo was watched to the
    // end. Subscribe right before asking; remove the handler when it is called.
    static inline engine::Event<RewardVideoResults, RewardType, int> OnRewardedVideoCallBack;

    static AdsManager* Instance();
    static void ResetStatics();

    // Placements.
    void OnHomeButton() {}
    void OnNextButton() {}
    void OnReplayButton() {}
    void OnGamePause() {}
    void OnGameFail() {}
    void OnGameComplete() {}

    // Changes scene through a fresh loading screen (not built yet: does nothing).
    void LoadScene(const std::string& sceneName);
    // The canvas that dialogs and loading screens are placed under.
    void SetCanvas(engine::GameObject* canvas) { CanvasObj = canvas; }
    [[nodiscard]] engine::GameObject* GetCanvas() const { return CanvasObj.Get(); }

    [[nodiscard]] bool HasRewardedVideo() const { return rewardedVideoReady; }
    // Remembers the request when a video is ready; nothing is shown yet.
    void ShowRewardedVideo(RewardType rewardType, int rewardAmount);

    RewardVideoResults _rewardVideoResults = RewardVideoResults::Completed;
    RewardType _rewardType = RewardType::Cash;
    int _rewardValue = 0;
    engine::Ref<engine::GameObject> CanvasObj;
    bool rewardedVideoReady = false;  // set by tests until the ad network exists

private:
    static inline engine::Ref<AdsManager> instance_;
};

}  // namespace Vendrel
