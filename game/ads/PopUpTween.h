#pragma once
// How a popup comes and goes: hooked to the "In" and "Out" states of the
// animator on its object, it grows `target` (the popup's box; this object
// when none is set) from `hiddenScale` to full size over the "In" state and
// shrinks it back over the "Out" state, with a little overshoot. It runs in
// unscaled time, as popups mostly open on a game that stands still.
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Vendrel {

class PopUpTween : public engine::Component, public engine::StateBehaviour {
public:
    static constexpr const char* kIn = "In";
    static constexpr const char* kOut = "Out";

    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Ref<engine::Transform> target;
    float hiddenScale = 0.6f;  // of the popup's own size, at the start of "In" and the end of "Out"

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace Vendrel
