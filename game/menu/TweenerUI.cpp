#include "game/menu/TweenerUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Vendrel {

void Tweens::Reflect(engine::Reflector& r) {
    r.Field("initialVector", initialVector);
    r.Field("finalVector", finalVector);
    r.Field("speed", speed);
    r.Field("startingWait", startingWait);
    r.Field("tweenType", tweenType);
    r.Field("type", type);
    r.Field("pingPong", pingPong);
}

void TweenerUI::Reflect(engine::Reflector& r) {
    r.Field("tweens", tweens);
    r.Method("animatePosition", &TweenerUI::animatePosition);
    r.Method("animateRotation", &TweenerUI::animateRotation);
    r.Method("animateScaling", &TweenerUI::animateScaling);
}

void TweenerUI::OnEnable() {
    engine::Tween::Cancel(*gameObject());
    CancelInvoke();
    engine::Transform& t = *transform();
    for (const Tweens& tween : tweens) {
        switch (tween.tweenType) {
            case TweenType::position:
                currentPositionTween = tween;
                if (auto* rect = GetComponent<engine::RectTransform>())
                    rect->AnchoredPosition({tween.initialVector.x, tween.initialVector.y});
                Invoke(&TweenerUI::animatePosition, tween.startingWait);
                break;
            case TweenType::rotation:
                currentRotationTween = tween;
                t.LocalEulerAngles(tween.initialVector);
                Invoke(&TweenerUI::animateRotation, tween.startingWait);
                break;
            case TweenType::scale:
                currentScalingTween = tween;
                t.LocalScale(tween.initialVector);
                Invoke(&TweenerUI::animateScaling, tween.startingWait);
                break;
        }
    }
}

namespace {
void Shape(engine::TweenHandle handle, const Tweens& tween) {
    handle.SetEase(tween.type);
    if (tween.pingPong) handle.SetLoopPingPong(100);
}
}  // namespace

void TweenerUI::animatePosition() {
    const Tweens& tween = currentPositionTween;
    if (auto* rect = GetComponent<engine::RectTransform>())
        Shape(engine::Tween::MoveAnchored(*rect, {tween.finalVector.x, tween.finalVector.y}, tween.speed), tween);
    else
        Shape(engine::Tween::MoveLocal(*transform(), tween.finalVector, tween.speed), tween);
}

void TweenerUI::animateScaling() {
    Shape(engine::Tween::ScaleLocal(*transform(), currentScalingTween.finalVector, currentScalingTween.speed),
          currentScalingTween);
}

void TweenerUI::animateRotation() {
    const Tweens& tween = currentRotationTween;
    const engine::Vec3 turn = tween.finalVector - tween.initialVector;
    const engine::Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        if (turn[i] != 0.0f)
            engine::Tween::RotateAround(*transform(), axes[i], turn[i], tween.speed).SetEase(tween.type);
}

}  // namespace Vendrel
