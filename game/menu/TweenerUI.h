#pragma once
// Entrance animations of a UI element, replayed every time it becomes active:
// each configured tween snaps the element to its initial value and, after its
// wait, moves it to the final one. A later tween of a kind replaces an earlier
// one of that kind, so with several of one kind the last one plays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace Vendrel {

enum class TweenType : int { position = 0, rotation = 1, scale = 2 };

struct Tweens {
    engine::Vec3 initialVector{0.0f};
    engine::Vec3 finalVector{0.0f};
    float speed = 0.1f;  // seconds
    float startingWait = 0.0f;
    TweenType tweenType = TweenType::position;
    engine::Ease type = engine::Ease::Linear;
    bool pingPong = false;  // position and scale loop back and forth 100 times
    bool unscaledTime = false;  // runs on while the game stands still (time scale 0), as popups must

    void Reflect(engine::Reflector& r);
};

// Puts the element at the tween's initial value.
void SnapTween(engine::GameObject& element, const Tweens& tween);
// Plays the element from where it is to the tween's final value after `delay` seconds.
void StartTween(engine::GameObject& element, const Tweens& tween, float delay = 0.0f);

class TweenerUI : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override;
    void OnEnable() override;

    void animatePosition();
    void animateRotation();
    void animateScaling();

    std::vector<Tweens> tweens;
    Tweens currentPositionTween;
    Tweens currentRotationTween;
    Tweens currentScalingTween;
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::TweenType> {
    using E = Vendrel::TweenType;
    static constexpr EnumName<E> names[] = {{"position", E::position}, {"rotation", E::rotation}, {"scale", E::scale}};
};
