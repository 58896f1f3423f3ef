/*
 * Applies settings to a running tween through its handle. Each setter looks the record up again
 * and does nothing when the handle is stale, then returns the handle so that calls can be chained.
 * Changes go straight into the record and are read on the system's next pass.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Runtime.h"
#include "engine/routines/Ticks.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
TweenSystem& System() { return Runtime::Current().Get<TweenSystem>(); }
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* r = System().Find(*this)) r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Replaces an earlier delay and does not add to it; a negative value counts as 0.
    if (auto* r = System().Find(*this)) r->delayTicks = ToTicks(std::max(seconds, 0.0f));
    return *this;
}

TweenHandle& TweenHandle::SetLoopRestart(int cycles) {
    assert((cycles == -1 || cycles >= 1) && "loop cycles are -1 (forever) or at least 1");
    if (auto* r = System().Find(*this)) {
        r->loop = TweenSystem::Loop::Restart;
        // With asserts compiled out, odd counts are still brought into range: 0 becomes 1 and -5
        // becomes -1.
        r->cycles = cycles < 0 ? -1 : std::max(cycles, 1);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoopPingPong(int cycles) {
    assert((cycles == -1 || cycles >= 1) && "loop cycles are -1 (forever) or at least 1");
    if (auto* r = System().Find(*this)) {
        r->loop = TweenSystem::Loop::PingPong;
        // A cycle is two legs here, so 2 cycles of a 0.3 second tween last 1.2 seconds.
        r->cycles = cycles < 0 ? -1 : std::max(cycles, 1);
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    TweenSystem& system = System();
    // Example: made at 4 s on the game clock, now 5 s there and 9 s on the real clock. The start
    // becomes 4 + 9 - 5 = 8, so 1 s has still run. The flag is flipped last because the shift
    // reads the old clock through it.
    if (auto* r = system.Find(*this); r && r->unscaled != unscaled) {
        // Keep the time already run, measured on the other clock from now on.
        r->startTicks += system.Now(unscaled) - system.Now(r->unscaled);
        r->unscaled = unscaled;
    }
    return *this;
}

TweenHandle& TweenHandle::SetOwner(const Object& owner) {
    if (auto* r = System().Find(*this)) {
        const bool callback = r->kind == TweenSystem::Kind::Float || r->kind == TweenSystem::Kind::Vector;
        assert(callback && "transform tweens belong to their transform");
        // TargetOf casts the owner of a transform tween to Transform, so another object must not
        // get in, even with asserts compiled out.
        if (!callback) return *this;
        r->owner = Ref<Object>(&owner);
        r->key = TweenSystem::KeyOf(owner);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete) {
    if (auto* r = System().Find(*this)) r->onComplete = std::move(onComplete);
    return *this;
}

bool TweenHandle::IsActive() const {
    // Unlike the setters, this can be asked when there is no runtime, and then answers false.
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime && runtime->Get<TweenSystem>().Find(*this) != nullptr;
}

void TweenHandle::Cancel() {
    // Only marks the record; the slot is recycled at the end of a tween pass, so a tween can be
    // cancelled from its own callback without destroying that callback while it runs.
    if (auto* r = System().Find(*this)) r->live = false;
}

}  // namespace engine
