#pragma once
// Runs every tween once per frame, after Update and the routines (so a tween
// and a routine wait of the same length end on the same frame). Game code
// makes tweens through the Tween:: calls (Tween.h); this service holds them.
//
// Time is kept in whole microseconds on the game clock (or the real clock for
// unscaled tweens) and compared the way routine waits compare it: a tween made
// in a frame has progressed 0 in that frame and writes its exact end value in
// the first frame at or after start + delay + its total length.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Runtime;
class Transform;

class TweenSystem final : public Subsystem {
public:
    explicit TweenSystem(Runtime& runtime) : runtime_(runtime) {}

    void AfterUpdate(const Time& time) override;

private:
    friend class Tween;
    friend class TweenHandle;

    enum class Kind : std::uint8_t { Position, LocalPosition, LocalScale, LocalRotation, RotateAround, Float, Vector };
    enum class Loop : std::uint8_t { Restart, PingPong };

    struct Record {
        std::uint32_t generation = 1;
        bool live = false;
        bool started = false;  // start value read
        bool unscaled = false;
        Kind kind = Kind::Float;
        Ease ease = Ease::Linear;
        Loop loop = Loop::Restart;
        int cycles = 1;  // -1 = forever
        std::int64_t startTicks = 0;
        std::int64_t delayTicks = 0;
        std::int64_t durationTicks = 0;
        Ref<Object> owner;  // the transform, or the object given to SetOwner
        ObjectId key;       // scene object (or asset) that Cancel / IsTweening match
        Vec3 from{0.0f};
        Vec3 to{0.0f};
        Quat rotationFrom{1, 0, 0, 0};
        Quat rotationTo{1, 0, 0, 0};
        Vec3 axis{0.0f};
        float degrees = 0.0f;
        float appliedDegrees = 0.0f;
        std::function<void(float)> onFloat;
        std::function<Vec3()> get;
        std::function<void(const Vec3&)> set;
        std::function<void()> onComplete;
    };

    // A fresh live record starting now; `owner` may be null.
    std::pair<TweenHandle, Record&> Add(Kind kind, const Object* owner, float duration);
    [[nodiscard]] Record* Find(const TweenHandle& handle);
    [[nodiscard]] std::int64_t Now(bool unscaled) const;
    void Cancel(const Object& object);
    [[nodiscard]] bool IsTweening(const Object& object) const;

    void Advance(Record& r, std::int64_t now);
    void Capture(Record& r);
    void Apply(Record& r, float eased);
    [[nodiscard]] static bool OwnerAlive(const Record& r);
    // The transform a transform tween drives; null for the callback kinds.
    [[nodiscard]] static Transform* TargetOf(const Record& r);
    // The scene object a component belongs to, else the object itself.
    [[nodiscard]] static ObjectId KeyOf(const Object& object);

    Runtime& runtime_;
    std::deque<Record> records_;  // a deque so records stay put while callbacks add more
    std::vector<std::uint32_t> active_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
