// On which frame timed waits and delayed calls end, across frame rates and
// time scales.
#include <gmock/gmock.h>

#include "SchedulerFixture.h"

namespace engine::test {
namespace {

enum class Clock { Scaled, Realtime, Invoke };

struct TimingCase {
    const char* name;
    Clock clock;
    float seconds;
    int fps;
    float timeScale;
    int framesBefore;    // frames run before the wait or call begins
    int expectedFrames;  // frames after that until it ends
};

class WaitTimingTest : public SchedulerTest, public ::testing::WithParamInterface<TimingCase> {
public:
    Routine WaitThenNote(Clock clock, float seconds) {
        // Clock::Invoke would fall into the scaled branch, but Begin sends that case to
        // scheduler.Invoke and never here.
        if (clock == Clock::Realtime) {
            co_await WaitForSecondsRealtime(seconds);
        } else {
            co_await WaitForSeconds(seconds);
        }
        Note();
    }
    void Begin(Clock clock, float seconds) {
        if (clock == Clock::Invoke) {
            // The member key serves here as the identity of the call. What runs when it is due is
            // the lambda, so Begin is not called again.
            scheduler.Invoke(
                owner, MemberKey::Of(&WaitTimingTest::Begin), [this] { Note(); }, seconds);
        } else {
            scheduler.Start(owner, WaitThenNote(clock, seconds));
        }
    }
};

TEST_P(WaitTimingTest, EndsOnTheExpectedFrame) {
    const TimingCase& c = GetParam();
    const double frameSeconds = 1.0 / c.fps;
    // Set before the leading frames, so those run at the case's time scale too.
    time.TimeScale(c.timeScale);
    Frames(c.framesBefore, frameSeconds);
    Begin(c.clock, c.seconds);
    // Stops at the first log entry and allows three frames more than expected. A wait that ends a
    // little late then shows up with its wrong frame number and not just as an empty log.
    for (int i = 0; i < c.expectedFrames + 3 && log.empty(); ++i) Frame(frameSeconds);

    // Calls run in the invokes phase and routine waits resume in the later frame phase, so the
    // expected entry differs by clock even for the same frame number.
    const std::string phase = c.clock == Clock::Invoke ? "invokes" : "frame";
    EXPECT_THAT(log, ::testing::ElementsAre(phase + std::to_string(c.framesBefore + c.expectedFrames)));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTimingTest,
    ::testing::Values(TimingCase{"OneSecondAt60", Clock::Scaled, 1.0f, 60, 1, 0, 60},
                      TimingCase{"OneSecondAt60StartedLater", Clock::Scaled, 1.0f, 60, 1, 7, 60},
                      TimingCase{"HalfSecondAt30", Clock::Scaled, 0.5f, 30, 1, 0, 15},
                      TimingCase{"TenthAt30", Clock::Scaled, 0.1f, 30, 1, 3, 3},
                      TimingCase{"TwoSecondsAt144", Clock::Scaled, 2.0f, 144, 1, 0, 288},
                      TimingCase{"BetweenFramesEndsOnTheLaterOne", Clock::Scaled, 0.51f, 30, 1, 0, 16},
                      TimingCase{"ZeroIsNextFrame", Clock::Scaled, 0.0f, 60, 1, 4, 1},
                      TimingCase{"NegativeIsNextFrame", Clock::Scaled, -1.0f, 60, 1, 0, 1},
                      TimingCase{"HalfTimeScaleTakesTwiceAsLong", Clock::Scaled, 1.0f, 60, 0.5f, 0, 120},
                      TimingCase{"RealtimeIgnoresTimeScale", Clock::Realtime, 1.0f, 60, 0.5f, 0, 60},
                      TimingCase{"RealtimeRunsWhileFrozen", Clock::Realtime, 0.5f, 30, 0, 2, 15},
                      TimingCase{"InvokeOneSecondAt60", Clock::Invoke, 1.0f, 60, 1, 0, 60},
                      TimingCase{"InvokeStartedLater", Clock::Invoke, 0.5f, 30, 1, 5, 15},
                      TimingCase{"InvokeZeroIsNextFrame", Clock::Invoke, 0.0f, 60, 1, 0, 1},
                      TimingCase{"InvokeNegativeIsNextFrame", Clock::Invoke, -0.5f, 60, 1, 3, 1},
                      TimingCase{"InvokeDoubleTimeScale", Clock::Invoke, 1.0f, 60, 2, 0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitTimingTest, FrozenTimeHoldsScaledWaitsAndCalls) {
    time.TimeScale(0);
    Begin(Clock::Scaled, 0.5f);
    Begin(Clock::Invoke, 0.5f);
    Frames(600);
    EXPECT_TRUE(log.empty());

    time.TimeScale(1);
    Frames(30);
    // The 600 frozen frames add nothing to either one, and half a second at 60 fps takes 30 more.
    // Both are due in frame 630, where the call logs first because RunDueInvokes comes before
    // ResumeFrame.
    EXPECT_THAT(log, ::testing::ElementsAre("invokes630", "frame630"));
}

TEST_F(WaitTimingTest, SuspendedTimeHoldsScaledWaitsWhateverTheScale) {
    time.Suspended(true);
    Begin(Clock::Scaled, 0.5f);
    Begin(Clock::Realtime, 0.5f);
    Frames(60);
    // The realtime wait ends after its 30 frames in spite of the suspension, while the scaled one
    // has made no progress by frame 60. Its own 30 frames start counting when the suspension is
    // lifted, hence frame 90 below.
    EXPECT_THAT(log, ::testing::ElementsAre("frame30"));
    time.Suspended(false);
    Frames(30);
    EXPECT_THAT(log, ::testing::ElementsAre("frame30", "frame90"));
}

}  // namespace
}  // namespace engine::test
