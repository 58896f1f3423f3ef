#pragma once

namespace engine {

// Smooth 2D gradient noise in [0, 1]; exactly 0.5 at integer lattice points
// and for non-finite input. The same input gives the same value everywhere.
[[nodiscard]] float PerlinNoise(float x, float y);

}  // namespace engine
