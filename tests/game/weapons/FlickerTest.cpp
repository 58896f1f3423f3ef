/*
 * Runs lamps that carry a light and a flicker component, and samples the light's intensity frame
 * by frame. One test bounds a single lamp's range and its change per frame, the other compares two
 * lamps with equal limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Api.h"
#include "engine/render/Light.h"
#include "game/weapons/Lightflicker.h"
#include "support/GameRuntime.h"

namespace {

struct Flicker : ::testing::Test {
    testing_support::GameRuntime t;

    engine::Light* Lamp(float low, float high) {
        auto* object = t.runtime.CreateObject("Lamp");
        auto* light = object->AddComponent<engine::Light>();
        auto* flicker = object->AddComponent<Lightflicker>();
        flicker->minFlickerIntensity = low;
        flicker->maxFlickerIntensity = high;
        return light;
    }
};

TEST_F(Flicker, TheLightWandersSmoothlyBetweenItsLimits) {
    const struct { float low, high; } cases[] = {{0.5f, 2.5f}, {2.0f, 2.2f}, {0.0f, 8.0f}};
    for (const auto& c : cases) {
        engine::Light* light = Lamp(c.low, c.high);
        // The first sample is taken after a frame, once the flicker has had a chance to set the
        // light.
        t.Frames(1);
        float lowest = light->Intensity(), highest = lowest, previous = lowest;
        // 1200 frames, or 20 s at 60 a second. For limits 0.5 and 2.5 a frame may change the light
        // by 0.1 at most, and the whole run must cover more than 0.6.
        for (int i = 0; i < 60 * 20; ++i) {
            t.Frames(1);
            const float now = light->Intensity();
            ASSERT_GE(now, c.low);
            ASSERT_LE(now, c.high);
            // No jumps: a frame moves it by a small part of its span.
            ASSERT_LE(std::abs(now - previous), 0.05f * (c.high - c.low)) << "frame " << i;
            previous = now;
            lowest = std::min(lowest, now);
            highest = std::max(highest, now);
        }
        EXPECT_GT(highest - lowest, 0.3f * (c.high - c.low)) << c.low << " ... " << c.high;
    }
}

TEST_F(Flicker, LightsSideBySideFlickerApart) {
    engine::Light* a = Lamp(0.5f, 2.5f);
    engine::Light* b = Lamp(0.5f, 2.5f);
    t.Frames(30);
    float apart = 0.0f;
    // Keeps the widest gap, since two independent lights may cross at any single frame.
    for (int i = 0; i < 120; ++i, t.Frames(1)) apart = std::max(apart, std::abs(a->Intensity() - b->Intensity()));
    EXPECT_GT(apart, 0.1f);
}

}  // namespace
