/*
 * Turns the tween calls of game code into records of the TweenSystem. Each starter adds a record
 * of a fitting kind, fills in the end values or callbacks that kind uses, and returns the handle;
 * nothing moves until the system's next pass. Transform tweens are owned by their transform from
 * the start, while callback tweens have no owner until SetOwner gives them one. The rectangle
 * tweens are callback tweens built on ValueVec2.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
TweenSystem& System() { return Runtime::Current().Get<TweenSystem>(); }
}  // namespace

TweenHandle Tween::Move(Transform& transform, const Vec3& to, float duration) {
    // The second binding refers to the stored record, not to a copy, so writing to it sets up the
    // tween. The start value is left unset, since Capture reads it after the delay.
    auto [handle, r] = System().Add(TweenSystem::Kind::Position, &transform, duration);
    r.to = to;
    return handle;
}

TweenHandle Tween::MoveLocal(Transform& transform, const Vec3& to, float duration) {
    auto [handle, r] = System().Add(TweenSystem::Kind::LocalPosition, &transform, duration);
    r.to = to;
    return handle;
}

TweenHandle Tween::ScaleLocal(Transform& transform, const Vec3& to, float duration) {
    auto [handle, r] = System().Add(TweenSystem::Kind::LocalScale, &transform, duration);
    r.to = to;
    return handle;
}

TweenHandle Tween::RotateLocal(Transform& transform, const Vec3& eulerDegrees, float duration) {
    auto [handle, r] = System().Add(TweenSystem::Kind::LocalRotation, &transform, duration);
    // Converted once to a quaternion, so only the final orientation counts: whole extra turns in
    // the angles are lost. RotateAround can make them.
    r.rotationTo = Euler(eulerDegrees);
    return handle;
}

TweenHandle Tween::RotateAround(Transform& transform, const Vec3& localAxis, float degrees, float duration) {
    auto [handle, r] = System().Add(TweenSystem::Kind::RotateAround, &transform, duration);
    // The axis is brought to unit length, so its length does not affect the turn. The angle stays
    // a plain number, so 720 gives two full turns and a negative value turns the other way.
    r.axis = Normalized(localAxis);
    r.degrees = degrees;
    return handle;
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto [handle, r] = System().Add(TweenSystem::Kind::Float, nullptr, duration);
    // The scalar ends travel in the x components. The callback must not be empty, because Apply
    // calls it without a check.
    r.from.x = from;
    r.to.x = to;
    r.onFloat = std::move(onValue);
    return handle;
}

TweenHandle Tween::ValueVec2(std::function<Vec2()> get, std::function<void(const Vec2&)> set, const Vec2& to,
                             float duration) {
    auto [handle, r] = System().Add(TweenSystem::Kind::Vector, nullptr, duration);
    r.to = Vec3(to, 0.0f);
    // Wrapped to Vec3 so that both vector sizes share one record kind: z is padded with 0 here and
    // dropped again before the setter is called.
    r.get = [get = std::move(get)] { return Vec3(get(), 0.0f); };
    r.set = [set = std::move(set)](const Vec3& v) { set(Vec2(v)); };
    return handle;
}

TweenHandle Tween::ValueVec3(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                             float duration) {
    auto [handle, r] = System().Add(TweenSystem::Kind::Vector, nullptr, duration);
    r.to = to;
    r.get = std::move(get);
    r.set = std::move(set);
    return handle;
}

void Tween::Cancel(const Object& object) { System().Cancel(object); }

bool Tween::IsTweening(const Object& object) { return System().IsTweening(object); }

}  // namespace engine

namespace engine {

// The owner is checked before every call, so capturing the rectangle is safe.
TweenHandle Tween::MoveAnchored(RectTransform& rect, const Vec2& to, float duration) {
    // SetOwner returns a reference to the temporary handle; returning by value copies it before
    // that temporary is gone.
    return ValueVec2([&rect] { return rect.AnchoredPosition(); }, [&rect](const Vec2& v) { rect.AnchoredPosition(v); },
                     to, duration)
        .SetOwner(rect);
}

TweenHandle Tween::SizeDelta(RectTransform& rect, const Vec2& to, float duration) {
    return ValueVec2([&rect] { return rect.SizeDelta(); }, [&rect](const Vec2& v) { rect.SizeDelta(v); }, to, duration)
        .SetOwner(rect);
}

}  // namespace engine
