#pragma once
// The panel the weapon store opens when the player cannot afford an item:
// back to the store, or 100 cash for a rewarded video. The cash is credited
// the moment the completed result arrives; the panel closes 1 s later.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Enums.h"

namespace Vendrel {

class NoCashPanel : public engine::Component {
public:
    static constexpr int kVideoCash = 100;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void BackButtonPress();
    void WatchVideoPress();
    void DisablePanel();
    void OnRewardedVideo(RewardVideoResults result, RewardType type, int amount);

    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> watchVideoBtn;
    engine::Ref<engine::Text> details;
    engine::Ref<engine::GameObject> noCashEffect;
};

}  // namespace Vendrel
