#pragma once
// The mission-completed screen. When it first shows it unlocks the next
// mission, shows the run's figures and credits the mission's cash and
// experience, once per run. Its buttons let time run again and leave through
// the ads manager.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"

namespace Vendrel {

class MissionCompleted : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    void SetMissionCompleteValue();
    void OnWatchVideoClick();
    // Credits nothing, whatever the result.
    void WatchVideoReward(RewardVideoResults result, RewardType type, int ammount);
    void OnRestartButtonClick();
    void OnNextButtonClick();
    void OnHomeButtonClick();

    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Text> killsText;
    engine::Ref<engine::Text> headShotText;
    engine::Ref<engine::Text> timeText;
};

}  // namespace Vendrel
