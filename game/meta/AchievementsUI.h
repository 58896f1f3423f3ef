#pragma once
// The achievements screen: one row per achievement, the collected ratio and
// the badge of completed rewards still to collect.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vendrel::Achievements {

class AchievementsUI : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void Start() override;

    void ShowCollected(int no, int max);
    void ShowCompleted(int no);
    void OnBackButtonClick();

    engine::Ref<engine::GameObject> itemTemplate;
    engine::Ref<engine::Transform> uiGroup;
    engine::Ref<engine::Image> filler;
    engine::Ref<engine::Text> ratioText;
    engine::Ref<engine::GameObject> completedCounter;
    engine::Ref<engine::Text> counterText;
};

}  // namespace Vendrel::Achievements
