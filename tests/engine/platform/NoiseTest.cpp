/*
 * Checks the noise function by its properties instead of by stored samples. It has to be exactly
 * one half on integer points, stay within 0 and 1 while really varying, and have no jumps where
 * one cell meets the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Noise.h"

namespace engine {
namespace {

TEST(PerlinNoise, HalfAtLatticePointsAndForNonFiniteInput) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // 3e9 does not fit a 32-bit integer and 1e30 not even a 64-bit one, so the cell index cannot
    // come from a plain cast.
    const float points[][2] = {{0, 0},    {1, 2},     {-3, 7},   {-1, -1},   {1e6f, -1e6f},
                               {3e9f, 5}, {1e30f, 2}, {kInf, 0}, {0, -kInf}, {std::nanf(""), 1}};
    for (const auto& p : points) EXPECT_EQ(PerlinNoise(p[0], p[1]), 0.5f) << p[0] << ", " << p[1];
}

TEST(PerlinNoise, StaysInRangeAndVaries) {
    float lowest = 1.0f, highest = 0.0f;
    double sum = 0.0, sumSquares = 0.0;
    int count = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float value = PerlinNoise(-40.0f + 0.37f * float(i), -40.0f + 0.41f * float(j));
            ASSERT_GE(value, 0.0f);
            ASSERT_LE(value, 1.0f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            sum += value;
            sumSquares += double(value) * value;
            ++count;
        }
    }
    const double mean = sum / count;
    EXPECT_NEAR(mean, 0.5, 0.02);
    // This is the standard deviation, mean of squares minus squared mean; a nearly flat function
    // would fail here.
    EXPECT_GT(std::sqrt(sumSquares / count - mean * mean), 0.08);
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(PerlinNoise, IsContinuousAcrossCellBorders) {
    constexpr float kStep = 1e-3f;
    for (int i = -16; i <= 16; ++i) {
        // Straddles an integer on every fourth step.
        const float base = 0.25f * float(i);
        // For i = 4, x runs from 0.9995 to 1.0005 while y stays at 0.6, away from integers.
        const float x = base - kStep / 2, y = 0.5f * base + 0.1f;
        EXPECT_NEAR(PerlinNoise(x, y), PerlinNoise(x + kStep, y), 0.01f) << x;
        EXPECT_NEAR(PerlinNoise(y, x), PerlinNoise(y, x + kStep), 0.01f) << x;
    }
    EXPECT_NEAR(PerlinNoise(-1e-4f, 0.3f), PerlinNoise(1e-4f, 0.3f), 0.01f);
}

}  // namespace
}  // namespace engine
