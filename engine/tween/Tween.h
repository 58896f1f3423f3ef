#pragma once
// Tweens for game code: each call starts a tween now and returns its handle,
// whose chainable settings shape it (TweenHandle.h):
//
//   Tween::MoveLocal(*badge, Vec3(500, 323, 0), 0.5f).SetEase(Ease::InBack);
//   Tween::Move(*icon, target, 0.3f).SetLoopPingPong(2).OnComplete([] { ... });
//   Tween::Value(0.0f, 1.0f, 0.25f, [fill](float v) { fill->Amount(v); }).SetOwner(*fill);
//
// Durations and delays are seconds of game time (frozen at time scale 0) unless
// the tween is set to unscaled time; a duration <= 0 completes on the next
// tween pass. Start values are read when the delay is over. A tween of a
// destroyed object ends silently. Several tweens may drive one value; the one
// made last writes last in a frame.
#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

class Tween {
public:
    Tween() = delete;

    // World position.
    static TweenHandle Move(Transform& transform, const Vec3& to, float duration);
    static TweenHandle MoveLocal(Transform& transform, const Vec3& to, float duration);
    static TweenHandle ScaleLocal(Transform& transform, const Vec3& to, float duration);
    // To the local rotation of these Euler degrees, the short way round.
    static TweenHandle RotateLocal(Transform& transform, const Vec3& eulerDegrees, float duration);
    // Turns by `degrees` about an axis of the transform's own (local) frame,
    // adding to whatever else turns it, so several of these run side by side.
    static TweenHandle RotateAround(Transform& transform, const Vec3& localAxis, float degrees, float duration);

    // Calls `onValue` every frame with the value between `from` and `to`.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Vectors behind a getter and a setter (UI rectangles, colours, ...). The
    // getter gives the start value when the delay is over.
    static TweenHandle ValueVec2(std::function<Vec2()> get, std::function<void(const Vec2&)> set, const Vec2& to,
                                 float duration);
    static TweenHandle ValueVec3(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                                 float duration);

    // UI rectangles: the anchored position and the size delta.
    static TweenHandle MoveAnchored(RectTransform& rect, const Vec2& to, float duration);
    static TweenHandle SizeDelta(RectTransform& rect, const Vec2& to, float duration);

    // Every tween of the scene object (a component stands for its object), or
    // of an asset; none of them completes.
    static void Cancel(const Object& object);
    [[nodiscard]] static bool IsTweening(const Object& object);
};

}  // namespace engine
