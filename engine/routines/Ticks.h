#pragma once
// Game time in whole microseconds. Waits and delayed calls compare ticks, not
// doubles, so frame deltas that add up to a wait's length end it on that frame
// (1 s at 60 Hz ends on the 60th frame, not the 61st), and delayed calls due at
// the same moment tie instead of being ordered by rounding noise.
#include <cmath>
#include <cstdint>

namespace engine {

[[nodiscard]] inline std::int64_t ToTicks(double seconds) { return std::llround(seconds * 1e6); }

}  // namespace engine
