#pragma once
// The pause screen: freezes time while shown and applies its volume and
// sensitivity sliders when it is left through one of its buttons.
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace Vendrel {

class Paused : public engine::Component {
public:
    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

    void SetSliderValue();
    void OnResumeButtonClick();
    void OnHomeButtonClick();
    void OnReplayButtonClick();

    engine::Ref<engine::Slider> musicSlider;        // 0 ... 1
    engine::Ref<engine::Slider> soundSlider;        // 0 ... 1
    engine::Ref<engine::Slider> sensitivitySlider;  // 0 ... 1

private:
    // Time runs again and the sliders are applied before any button acts.
    void Leave();
};

}  // namespace Vendrel
