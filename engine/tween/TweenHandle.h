#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

// A tween made by one of the Tween:: calls. Cheap to copy; once the tween has
// finished, been cancelled or lost its owner, the handle is inactive and every
// call on it does nothing. Settings apply at once, so set them in the statement
// that makes the tween:
//
//   Tween::Scale(*badge, Vec3(1.0f), 0.2f).SetEase(Ease::OutBack).SetDelay(0.1f);
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // Seconds before the tween starts, counted from when it was made. The start
    // value is read when the delay is over.
    TweenHandle& SetDelay(float seconds);
    // Plays start -> end `cycles` times, jumping back to the start between
    // cycles; ends at the end value. -1 repeats forever (no completion).
    TweenHandle& SetLoopRestart(int cycles);
    // Plays start -> end -> start `cycles` times, each leg lasting the tween's
    // duration and the way back retracing the way out; ends at the start value.
    // -1 repeats forever.
    TweenHandle& SetLoopPingPong(int cycles);
    // Real time instead of game time: keeps running while the time scale is 0.
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    // Ties a Value tween to an object: the tween ends silently when the object
    // is destroyed, and Tween::Cancel / IsTweening of the object (or of its
    // scene object, for a component) find it. Transform tweens already belong
    // to their transform's object.
    TweenHandle& SetOwner(const Object& owner);
    // Called once, after the final value was written. Never called for a
    // cancelled tween or one whose owner died.
    TweenHandle& OnComplete(std::function<void()> onComplete);

    [[nodiscard]] bool IsActive() const;
    void Cancel();

private:
    friend class TweenSystem;
    TweenHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0 = no tween
};

}  // namespace engine
