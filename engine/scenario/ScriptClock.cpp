/*
 * Computes the time as device start plus script offset plus unscaled seconds played; Set solves
 * that sum for the offset.
 */
#include "engine/scenario/ScriptClock.h"

#include "engine/core/Time.h"

namespace engine {

TimeSpan ScriptClock::Played() const {
    return time_ ? TimeSpan::FromSeconds(time_->UnscaledSecondsPrecise()) : TimeSpan();
}

DateTime ScriptClock::Now() const { return start_ + offset_ + Played(); }

void ScriptClock::Set(DateTime now) { offset_ = now - start_ - Played(); }

}  // namespace engine
