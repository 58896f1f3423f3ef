#pragma once
// One row of the achievements screen: progress, reward, and the collect
// button while the reward is due.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/AchievementsData.h"

namespace Vendrel::Achievements {

class AchievementItem : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void OnEnable() override { Set(); }

    // The row shows the manager's achievement at `index`.
    void SetData(std::size_t index);
    void Set();
    void OnRewardCollectButton();

    engine::Ref<engine::Text> title, description, count, reward;
    engine::Ref<engine::Image> filler, icon;
    engine::Ref<engine::GameObject> rewardButton, collectedObject, progressObject;

private:
    [[nodiscard]] ItemData* Data() const;
    std::ptrdiff_t index_ = -1;
};

}  // namespace Vendrel::Achievements
