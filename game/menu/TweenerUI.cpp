/*
 * Plays position, rotation and scale tweens in two steps: snap the element to its initial value,
 * then start the movement to the final one. The two free functions do this for any element, and
 * StateTweens passes them the wait as a tween delay. TweenerUI applies them to its own object on
 * each enable, but waits through Invoke and keeps the pending tween of each kind in a field until
 * its animate method runs.
 */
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
    r.Field("unscaledTime", unscaledTime);
}

void TweenerUI::Reflect(engine::Reflector& r) {
    r.Field("tweens", tweens);
    r.Method("animatePosition", &TweenerUI::animatePosition);
    r.Method("animateRotation", &TweenerUI::animateRotation);
    r.Method("animateScaling", &TweenerUI::animateScaling);
}

void SnapTween(engine::GameObject& element, const Tweens& tween) {
    engine::Transform& t = *element.transform();
    switch (tween.tweenType) {
        case TweenType::position:
            // UI elements are placed by their anchored position, which has no z, so that part of
            // the vector is unused for them. StartTween makes the same choice; both must use the
            // same coordinates or the movement would begin with a jump.
            if (auto* rect = element.GetComponent<engine::RectTransform>())
                rect->AnchoredPosition({tween.initialVector.x, tween.initialVector.y});
            else
                t.LocalPosition(tween.initialVector);
            break;
        case TweenType::rotation: t.LocalEulerAngles(tween.initialVector); break;
        case TweenType::scale: t.LocalScale(tween.initialVector); break;
    }
}

namespace {
void Shape(engine::TweenHandle handle, const Tweens& tween, float delay) {
    handle.SetEase(tween.type);
    if (tween.unscaledTime) handle.SetUnscaledTime();
    // A delay of 0 or less is left unset, so the tween starts without one.
    if (delay > 0.0f) handle.SetDelay(delay);
    if (tween.pingPong) handle.SetLoopPingPong(100);
}
}  // namespace

void StartTween(engine::GameObject& element, const Tweens& tween, float delay) {
    engine::Transform& t = *element.transform();
    switch (tween.tweenType) {
        case TweenType::position:
            if (auto* rect = element.GetComponent<engine::RectTransform>())
                Shape(engine::Tween::MoveAnchored(*rect, {tween.finalVector.x, tween.finalVector.y}, tween.speed),
                      tween, delay);
            else
                Shape(engine::Tween::MoveLocal(t, tween.finalVector, tween.speed), tween, delay);
            break;
        case TweenType::scale: Shape(engine::Tween::ScaleLocal(t, tween.finalVector, tween.speed), tween, delay); break;
        case TweenType::rotation: {
            // Rotation is played as a signed turn about each axis, not towards a target angle.
            // From z 0 to 360 is a full turn, and from z 350 to 10 is 10 - 350 = -340, the long
            // way round. An axis whose two values are equal gets no tween.
            const engine::Vec3 turn = tween.finalVector - tween.initialVector;
            const engine::Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
            for (int i = 0; i < 3; ++i)
                if (turn[i] != 0.0f) {
                    engine::TweenHandle h = engine::Tween::RotateAround(t, axes[i], turn[i], tween.speed);
                    h.SetEase(tween.type);
                    if (tween.unscaledTime) h.SetUnscaledTime();
                    if (delay > 0.0f) h.SetDelay(delay);
                }
            break;
        }
    }
}

void TweenerUI::OnEnable() {
    // The object may be enabled again while old tweens run or old calls still wait. Both are
    // stopped before the snap, or they would move the element away from its new start.
    engine::Tween::Cancel(*gameObject());
    CancelInvoke();
    for (const Tweens& tween : tweens) {
        SnapTween(*gameObject(), tween);
        switch (tween.tweenType) {
            case TweenType::position:
                // Invoke passes no arguments, so the tween is copied here for animatePosition to
                // pick up. There is one field per kind: a second position tween in the list
                // replaces the first, so the list should hold at most one of each kind.
                currentPositionTween = tween;
                Invoke(&TweenerUI::animatePosition, tween.startingWait);
                break;
            case TweenType::rotation:
                currentRotationTween = tween;
                Invoke(&TweenerUI::animateRotation, tween.startingWait);
                break;
            case TweenType::scale:
                currentScalingTween = tween;
                Invoke(&TweenerUI::animateScaling, tween.startingWait);
                break;
        }
    }
}

// The snap and the startingWait already happened in OnEnable. Called by name through reflection,
// this starts the stored tween without snapping back to its initial value; the two methods below
// work alike.
void TweenerUI::animatePosition() { StartTween(*gameObject(), currentPositionTween); }

void TweenerUI::animateScaling() { StartTween(*gameObject(), currentScalingTween); }

void TweenerUI::animateRotation() { StartTween(*gameObject(), currentRotationTween); }

}  // namespace Vendrel
