#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005u;
constexpr std::uint64_t kIncrement = 109;  // stream 54; must be odd

// Value() and InsideUnitSphere() use the top 24 bits of a draw, which a float
// holds exactly.
constexpr std::uint32_t kSteps = (1u << 24) - 1;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto shifted = std::uint32_t(((old >> 18) ^ old) >> 27);
    const auto rotation = unsigned(old >> 59);
    return (shifted >> rotation) | (shifted << ((0u - rotation) & 31));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Multiply-and-shift with rejection (Lemire), so no value is favoured.
    const auto span = std::uint32_t(std::int64_t(max) - min);
    std::uint64_t product = std::uint64_t(Next()) * span;
    if (std::uint32_t(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (std::uint32_t(product) < threshold) product = std::uint64_t(Next()) * span;
    }
    return int(min + std::int64_t(product >> 32));
}

float Random::Value() { return float(Next() >> 8) / float(kSteps); }

float Random::Range(float min, float max) {
    const float t = Value();
    // This form gives exactly min at t = 0 and exactly max at t = 1.
    const float value = (1.0f - t) * min + t * max;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

glm::vec3 Random::InsideUnitSphere() {
    // Rejection on an integer lattice: the accept test is exact, so every
    // platform takes the same draws, and the scaled point is exact too.
    constexpr std::int64_t kLimit = kSteps;
    const auto coordinate = [this] { return 2 * std::int64_t(Next() >> 8) - kLimit; };
    for (;;) {
        const std::int64_t x = coordinate();
        const std::int64_t y = coordinate();
        const std::int64_t z = coordinate();
        if (x * x + y * y + z * z <= kLimit * kLimit) return glm::vec3(float(x), float(y), float(z)) * 0x1p-24f;
    }
}

}  // namespace engine
