/*
 * Measures time between successive calls; each stores its reading, so time clamped away is never
 * repaid.
 */
#include "engine/window/FrameClock.h"

#include <algorithm>

namespace engine {

double FrameClock::Tick(Clock::time_point now) {
    const double seconds = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    started_ = true;
    last_ = now;
    return std::clamp(seconds, 0.0, kMaxStep);
}

}  // namespace engine
