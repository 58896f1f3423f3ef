#pragma once
// The mission screen: the career's entries with their locks, and a panel with
// the details of the mission shown. Next/Back browse from the selected
// mission. Only an unlocked mission becomes the selection that the gameplay
// scene plays; a locked one can be looked at, never started.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MissionDetail.h"

namespace Vendrel {

class MissionSelection : public engine::Component {
public:
    static MissionSelection* Instance();
    static void ResetStatics() { instance_ = nullptr; }

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowDetail(MissionDetail& detail);
    void OnNextButtonClick();
    void OnBackButtonClick();
    void OnMissionClick();
    void LoadGamePlay();
    // The mission in the panel may be started.
    [[nodiscard]] bool CanPlay() const;
    // "mm:ss", or "hh:mm:ss" from an hour on.
    [[nodiscard]] static std::string TimeText(double seconds);

    int currentIndex = 0;
    int previousIndex = 0;
    engine::Vec2 scale{1.2f, 1.2f};
    engine::Vec2 originalScale{1.0f, 1.0f};
    std::vector<engine::Ref<MissionDetail>> missions;
    int missionIndex = 0;
    engine::Ref<engine::Button> next;
    engine::Ref<engine::Button> back;
    engine::Vec3 tweenPosition{0.0f};
    float tweenOffset = 10.0f;
    engine::Ref<engine::Text> titleText, noText, detailText, cashText, xpText, enemyText, gunText, timeText;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> lockButton;
    engine::Ref<engine::Image> largeIcon;

private:
    void Slide(float sign);
    static inline engine::Ref<MissionSelection> instance_;
};

}  // namespace Vendrel
