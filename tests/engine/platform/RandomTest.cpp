/*
 * Checks a seeded random generator in two ways. Fixed sequences and reseeding show that the same
 * seed gives the same values, while large samples show that ints, floats and points in a ball have
 * the right range and an even spread. The seeds are fixed, so the statistical limits give the same
 * result on each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/platform/Random.h"

namespace engine {
namespace {

// Worked out from the published PCG32 reference generator (stream 54), so a
// change here means saved replays would play out differently.
TEST(Random, MatchesReferenceSequence) {
    Random a(42);
    for (int expected : {630, 481, 727, 514, 748, 796, 749, 504}) EXPECT_EQ(a.Range(0, 1000), expected);
    Random b(2026);
    for (int expected : {-47, 25, -11, 4, -6, -49, 29, 32}) EXPECT_EQ(b.Range(-50, 50), expected);
}

TEST(Random, SeedSelectsAndRestartsTheSequence) {
    // Mixes all three kinds of draw, so the comparison also covers how each of them advances the
    // shared state.
    const auto draw = [](Random& random) {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(float(random.Range(0, 100)));
            values.push_back(random.Value());
            values.push_back(random.InsideUnitSphere().y);
        }
        return values;
    };
    Random first(7);
    Random second(7);
    Random other(8);
    const auto sequence = draw(first);
    EXPECT_EQ(draw(second), sequence);
    EXPECT_NE(draw(other), sequence);
    // Reseeding has to discard the state left by the earlier draws.
    first.Seed(7);
    EXPECT_EQ(draw(first), sequence);
}

TEST(Random, IntRangeStaysInHalfOpenInterval) {
    struct Case {
        int min, max;
    };
    Random random(1);
    // From INT_MIN to INT_MAX the width is 4294967295, which overflows a signed int, so it has to
    // be computed unsigned. The range from 0 to 1 can only give 0.
    for (const Case c : {Case{0, 1}, Case{-3, 3}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX}, Case{-10, -9}}) {
        SCOPED_TRACE(c.min);
        for (int i = 0; i < 1000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
        }
    }
    // An empty or reversed int range gives the lower argument, min, instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, IntRangeIsUniform) {
    Random random(3);
    std::array<int, 10> counts{};
    constexpr int kDraws = 100'000;
    for (int i = 0; i < kDraws; ++i) ++counts[std::size_t(random.Range(0, 10))];
    for (int count : counts) EXPECT_NEAR(count, kDraws / 10.0, 500);  // about 5 standard deviations
}

TEST(Random, FloatsCoverTheClosedInterval) {
    Random random(4);
    float lowest = 1.0f, highest = 0.0f;
    double sum = 0.0;
    constexpr int kDraws = 100'000;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        sum += value;
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.005);

    for (int i = 0; i < 1000; ++i) {
        const float forward = random.Range(-2.0f, 3.0f);
        // Unlike the int version, reversed float bounds still cover the interval between them.
        const float backward = random.Range(3.0f, -2.0f);
        ASSERT_TRUE(forward >= -2.0f && forward <= 3.0f) << forward;
        ASSERT_TRUE(backward >= -2.0f && backward <= 3.0f) << backward;
    }
    EXPECT_EQ(random.Range(1.25f, 1.25f), 1.25f);
}

TEST(Random, InsideUnitSphereIsUniformOverTheBall) {
    Random random(5);
    constexpr int kDraws = 100'000;
    int inner = 0;
    std::array<int, 8> octants{};
    glm::dvec3 sum(0.0);
    for (int i = 0; i < kDraws; ++i) {
        const glm::dvec3 p(random.InsideUnitSphere());
        const double length = glm::length(p);
        ASSERT_LE(length, 1.0);
        inner += length < 0.5 ? 1 : 0;
        // Each negative coordinate sets one bit, so a point with negative x and z counts in octant
        // 1 + 4 = 5.
        ++octants[std::size_t((p.x < 0) + 2 * (p.y < 0) + 4 * (p.z < 0))];
        sum += p;
    }
    // A ball of half the radius holds an eighth of the volume.
    EXPECT_NEAR(double(inner) / kDraws, 0.125, 0.006);
    // 12500 points are expected per octant with a standard deviation of about 105, so 600 leaves
    // more than five deviations.
    for (int count : octants) EXPECT_NEAR(count, kDraws / 8.0, 600);
    EXPECT_NEAR(glm::length(sum / double(kDraws)), 0.0, 0.01);
}

}  // namespace
}  // namespace engine
