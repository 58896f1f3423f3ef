#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// Seeded random numbers that repeat exactly on every platform and standard
// library (PCG32 with mappings of our own), so replays and tests see the same
// sequence everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) { Seed(seed); }

    // Restarts the sequence that `seed` selects.
    void Seed(std::uint64_t seed);

    // Uniform in [min, max); min when max <= min.
    [[nodiscard]] int Range(int min, int max);
    // Uniform in [min, max], both ends included.
    [[nodiscard]] float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    [[nodiscard]] float Value();
    // Uniform over the ball of radius 1.
    [[nodiscard]] glm::vec3 InsideUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t state_ = 0;
};

}  // namespace engine
