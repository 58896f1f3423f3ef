/*
 * Steps a fader frame by frame and compares the image's alpha with the clock: about one second to
 * opaque, a hold, about one second back to clear. The fixture adds itself to the static Switch
 * event and records when it fires, so tests can count the midpoints and measure them from the call
 * to Fade.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Api.h"
#include "engine/ui/Image.h"
#include "game/missions/ScreenFader.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::ScreenFader;

struct Fader : ::testing::Test {
    testing_support::GameRuntime t;
    ScreenFader* fader = nullptr;
    std::vector<float> midpoints;

    void SetUp() override {
        auto* object = t.runtime.CreateObject("Fader");
        // Added before the fader, which takes up the image itself: nothing here sets fadeImage.
        object->AddComponent<engine::Image>();
        fader = object->AddComponent<ScreenFader>();
        ScreenFader::Switch.Add(this, &Fader::Midpoint);
    }
    void Midpoint() { midpoints.push_back(Now()); }
    float Now() { return t.runtime.GetTime().Seconds(); }
    float Alpha() { return fader->fadeImage->Color().a; }
    // Frames of 1/60 s until `seconds` after `from`.
    void RunTo(float from, float seconds) {
        while (Now() < from + seconds - 1e-4f) t.Frames(1);
    }
};

TEST_F(Fader, OpaqueAfterOneSecondMidpointAfterHalfTheHoldClearAboutASecondLater) {
    const float from = Now();
    fader->Fade(0.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    RunTo(from, 1.0f);
    EXPECT_GT(Alpha(), 0.97f);
    EXPECT_TRUE(midpoints.empty());
    RunTo(from, 1.1f);
    ASSERT_EQ(midpoints.size(), 1u);
    // 1 s to opaque plus half the 0.1 s hold is 1.05 s; the tolerance is two and a half frames,
    // about 0.04 s.
    EXPECT_NEAR(midpoints[0] - from, 1.05f, 2.5f / 60.0f);
    RunTo(from, 1.6f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.1f);
    RunTo(from, 2.2f);
    EXPECT_LT(Alpha(), 0.03f);
    EXPECT_TRUE(fader->gameObject()->ActiveSelf());  // left active, nearly clear
    EXPECT_EQ(midpoints.size(), 1u);
}

TEST_F(Fader, ASecondFadeStartsAgainFromClear) {
    const float from = Now();
    fader->Fade(0.1f);
    RunTo(from, 0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    const float again = Now();
    fader->Fade(0.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    RunTo(from, 3.0f);
    // One midpoint, 1.05 s after the second call: the first fade's, due about half a second
    // earlier, was dropped.
    ASSERT_EQ(midpoints.size(), 1u);
    EXPECT_NEAR(midpoints[0] - again, 1.05f, 2.5f / 60.0f);
}

TEST_F(Fader, ANoHoldFadeSwitchesTheFrameAfterItIsOpaque) {
    const float from = Now();
    fader->Fade(0.0f);
    RunTo(from, 1.1f);
    ASSERT_EQ(midpoints.size(), 1u);
    EXPECT_NEAR(midpoints[0] - from, 1.0f, 2.5f / 60.0f);
}

TEST_F(Fader, AFaderKeptInactiveShowsItselfToFade) {
    fader->gameObject()->SetActive(false);
    EXPECT_EQ(ScreenFader::Instance(), fader);
    ScreenFader::Instance()->Fade(0.0f);
    EXPECT_TRUE(fader->gameObject()->ActiveSelf());
    // 75 / 60 = 1.25 s, past the midpoint at about 1 s.
    t.Frames(75);
    EXPECT_EQ(midpoints.size(), 1u);
}

}  // namespace
