/*
 * Stores tweens in reusable slots and steps the live ones once per pass. A handle names a slot by
 * index and generation, so it stops matching once the slot is recycled. In AfterUpdate, Advance
 * turns the time run into an eased fraction, Capture reads the start value once, and Apply writes
 * the result to the transform or callback. Finishing or cancelling only clears the live flag; the
 * sweep at the end of the pass moves dead slots from active_ to free_.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/routines/Ticks.h"

namespace engine {

namespace {

Vec3 Mix(const Vec3& from, const Vec3& to, float eased) {
    // Adding the scaled difference could miss the end by a rounding error. Fractions outside 0 to
    // 1 extrapolate: from 0 to 10 at 1.1 gives 11.
    return eased == 1.0f ? to : from + (to - from) * eased;  // the end value exactly
}

}  // namespace

Transform* TweenSystem::TargetOf(const Record& r) {
    // The cast holds because transform kinds get their owner from a Transform passed to Add, and
    // SetOwner refuses to change it.
    return r.kind == Kind::Float || r.kind == Kind::Vector ? nullptr : static_cast<Transform*>(r.owner.Get());
}

std::pair<TweenHandle, TweenSystem::Record&> TweenSystem::Add(Kind kind, const Object* owner, float duration) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::uint32_t(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[index];
    // The generation outlives the reset; starting again at 1 would let old handles to this slot
    // match the new tween.
    const std::uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.live = true;
    r.kind = kind;
    // Starts on the game clock; SetUnscaledTime shifts the start if the tween changes clocks.
    r.startTicks = Now(false);
    r.durationTicks = ToTicks(std::max(duration, 0.0f));
    if (owner) {
        r.owner = Ref<Object>(owner);
        r.key = KeyOf(*owner);
    }
    // Appended last, and the sweep keeps the order, so of several tweens on one value the newest
    // writes last.
    active_.push_back(index);
    return {TweenHandle(index, generation), r};
}

TweenSystem::Record* TweenSystem::Find(const TweenHandle& handle) {
    if (handle.generation_ == 0 || handle.index_ >= records_.size()) return nullptr;
    Record& r = records_[handle.index_];
    // A tween whose owner has been destroyed already counts as gone here, before a pass has
    // cleared its live flag.
    return r.generation == handle.generation_ && r.live && OwnerAlive(r) ? &r : nullptr;
}

std::int64_t TweenSystem::Now(bool unscaled) const {
    const Time& time = runtime_.GetTime();
    return ToTicks(unscaled ? time.UnscaledSecondsPrecise() : time.SecondsPrecise());
}

ObjectId TweenSystem::KeyOf(const Object& object) {
    // Components share the key of their scene object, so cancelling through one component also
    // ends tweens made on another component of that object, such as its transform.
    if (const auto* c = dynamic_cast<const Component*>(&object)) return c->gameObject()->Id();
    return object.Id();
}

// A null id means no owner was set, and such a tween lives on; an id that no longer resolves means
// the owner was destroyed.
bool TweenSystem::OwnerAlive(const Record& r) { return r.owner.Id().IsNull() || r.owner.Get() != nullptr; }

void TweenSystem::Cancel(const Object& object) {
    const ObjectId key = KeyOf(object);
    for (std::uint32_t index : active_)
        if (records_[index].key == key) records_[index].live = false;
}

bool TweenSystem::IsTweening(const Object& object) const {
    const ObjectId key = KeyOf(object);
    return std::any_of(active_.begin(), active_.end(), [&](std::uint32_t index) {
        const Record& r = records_[index];
        return r.live && r.key == key && OwnerAlive(r);
    });
}

void TweenSystem::AfterUpdate(const Time& time) {
    // Both clocks are read once, so all tweens of a pass are measured at the same instant.
    const std::int64_t scaled = ToTicks(time.SecondsPrecise());
    const std::int64_t unscaled = ToTicks(time.UnscaledSecondsPrecise());
    // By index: callbacks may add tweens, which then take their first step now.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        Record& r = records_[active_[i]];
        if (r.live) Advance(r, r.unscaled ? unscaled : scaled);
    }
    // Records are recycled only here, never while one of their callbacks runs.
    std::size_t kept = 0;
    // Compacts in place: with slots 4, 7, 9 and 7 dead, active_ becomes 4, 9 and slot 7 goes to
    // free_.
    for (std::uint32_t index : active_) {
        Record& r = records_[index];
        if (r.live) {
            active_[kept++] = index;
            continue;
        }
        ++r.generation;
        // On wraparound 0 is skipped, since it marks a handle without a tween.
        if (r.generation == 0) r.generation = 1;
        r.owner = nullptr;
        // Clearing the callbacks releases what they captured now, not when the slot is next used.
        r.onFloat = nullptr;
        r.get = nullptr;
        r.set = nullptr;
        r.onComplete = nullptr;
        free_.push_back(index);
    }
    active_.resize(kept);
}

void TweenSystem::Advance(Record& r, std::int64_t now) {
    if (!OwnerAlive(r)) {
        r.live = false;
        return;
    }
    const std::int64_t elapsed = now - r.startTicks - r.delayTicks;
    if (elapsed < 0) return;
    // Captured once only, so later cycles start from the same value even though the tween has
    // since changed it.
    if (!r.started) {
        Capture(r);
        r.started = true;
    }
    const std::int64_t legs = r.loop == Loop::PingPong ? 2 : 1;
    // The zero test also guards the divisions below, and it completes a tween set to loop forever.
    // With 200000 ticks, ping-pong and 2 cycles, the end comes at 2 * 2 * 200000 = 800000.
    if (r.durationTicks == 0 || (r.cycles > 0 && elapsed >= r.cycles * legs * r.durationTicks)) {
        Apply(r, r.loop == Loop::PingPong ? 0.0f : 1.0f);
        // Cleared before the callback, so the handle is already inactive inside it, while the
        // final value has been written.
        r.live = false;
        if (r.onComplete) r.onComplete();
        return;
    }
    // With 200000 ticks, elapsed 250000 is leg 1 with 50000 left over, so t is 0.25; on a
    // ping-pong way back it becomes 0.75. Flipping t before easing makes the return retrace the
    // same curve.
    const std::int64_t leg = elapsed / r.durationTicks;
    float t = float(double(elapsed % r.durationTicks) / double(r.durationTicks));
    if (r.loop == Loop::PingPong && leg % 2 == 1) t = 1.0f - t;
    Apply(r, EaseValue(r.ease, t));
}

void TweenSystem::Capture(Record& r) {
    Transform* t = TargetOf(r);
    switch (r.kind) {
        case Kind::Position:
            r.from = t->Position();
            break;
        case Kind::LocalPosition:
            r.from = t->LocalPosition();
            break;
        case Kind::LocalScale:
            r.from = t->LocalScale();
            break;
        case Kind::LocalRotation:
            r.rotationFrom = t->LocalRotation();
            break;
        case Kind::RotateAround:
            // No start rotation is stored; only the angle added so far is tracked.
            r.appliedDegrees = 0.0f;
            break;
        case Kind::Float:
            break;  // both ends given
        case Kind::Vector:
            r.from = r.get();
            break;
    }
}

void TweenSystem::Apply(Record& r, float eased) {
    Transform* t = TargetOf(r);
    switch (r.kind) {
        case Kind::Position:
            t->Position(Mix(r.from, r.to, eased));
            break;
        case Kind::LocalPosition:
            t->LocalPosition(Mix(r.from, r.to, eased));
            break;
        case Kind::LocalScale:
            t->LocalScale(Mix(r.from, r.to, eased));
            break;
        case Kind::LocalRotation:
            // Unclamped, so back and elastic curves overshoot the rotation too.
            t->LocalRotation(eased == 1.0f ? r.rotationTo : glm::slerp(r.rotationFrom, r.rotationTo, eased));
            break;
        case Kind::RotateAround: {
            const float target = r.degrees * eased;
            // Adds just the difference from the last step, leaving other rotation in place. For 90
            // degrees, going from 0.5 to 0.75 turns by 67.5 - 45 = 22.5. Multiplying on the right
            // makes the axis local, and a return to 0 takes the whole turn back.
            t->LocalRotation(t->LocalRotation() * AngleAxis(target - r.appliedDegrees, r.axis));
            r.appliedDegrees = target;
            break;
        }
        case Kind::Float:
            // As in Mix, the end value is passed on exactly.
            r.onFloat(eased == 1.0f ? r.to.x : r.from.x + (r.to.x - r.from.x) * eased);
            break;
        case Kind::Vector:
            r.set(Mix(r.from, r.to, eased));
            break;
    }
}

}  // namespace engine
