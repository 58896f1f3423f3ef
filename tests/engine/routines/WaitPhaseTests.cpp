// Which pass of which frame resumes frame, end-of-frame and predicate waits.
#include <gmock/gmock.h>

#include "SchedulerFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class WaitPhaseTest : public SchedulerTest {
public:
    Routine FrameSteps() {
        co_await EndOfFrame();
        Note();
        co_await EndOfFrame();
        Note();
        co_await NextFrame();
        Note();
        co_await NextFrame();
        Note();
        co_await EndOfFrame();
        Note();
    }

    Routine UntilThenWhile() {
        // Logs each check, so the log tells in which frames the predicate was asked as well as
        // when the wait ended. The lambda is a local of the coroutine and stays alive while the
        // routine is suspended.
        auto ready = [this] {
            Note("ready?");
            return flag;
        };
        co_await WaitUntil(ready);
        Note("ready");
        auto busy = [this] {
            Note("busy?");
            return flag;
        };
        // Begins during frame 2's resume, so its first check comes in frame 3.
        co_await WaitWhile(busy);
        Note("done");
    }

    Routine UntilItsPredicateStopsIt() {
        // Stops its own routine and still answers true. The scheduler has to notice the stop after
        // calling the predicate, because acting on the answer alone would resume a stopped routine
        // and log "resumed".
        auto stopsOwner = [this] {
            scheduler.StopAll(owner);
            return true;
        };
        co_await WaitUntil(stopsOwner);
        Note("resumed");
    }

    bool flag = false;
};

TEST_F(WaitPhaseTest, NextFrameAndEndOfFrameResumeInTheirPhase) {
    // Begins the frame by hand so that Start happens in its update phase. Frame() would leave no
    // gap between the update and the resume passes.
    BeginFrame();
    scheduler.Start(owner, FrameSteps());
    FinishFrame();
    Frames(4);
    // From Update and from ResumeFrame, EndOfFrame is this frame's; from
    // ResumeEndOfFrame it is the next one's. NextFrame is never this frame's.
    EXPECT_THAT(log, ElementsAre("end1", "end2", "frame3", "frame4", "end4"));
}

TEST_F(WaitPhaseTest, FrameWaitsBegunInUpdateSkipThisFramesResume) {
    BeginFrame();
    scheduler.Start(owner, NoteAfter(NextFrame(), "next frame"));
    // Zero and negative durations still cost a frame: begun in frame 1, they end in frame 2 just
    // like NextFrame.
    scheduler.Start(owner, NoteAfter(WaitForSeconds(0), "zero seconds"));
    scheduler.Start(owner, NoteAfter(WaitForSecondsRealtime(-1), "negative realtime"));
    FinishFrame();
    Frame();
    EXPECT_THAT(log, ElementsAre("next frame@frame2", "zero seconds@frame2", "negative realtime@frame2"));
}

TEST_F(WaitPhaseTest, PredicatesAreCheckedInEachLaterFramesResume) {
    flag = true;
    BeginFrame();
    scheduler.Start(owner, UntilThenWhile());
    FinishFrame();
    EXPECT_TRUE(log.empty()) << "already true, but not checked in the frame the wait began";

    // These are frames 2 to 4: the first ends WaitUntil, the other two keep WaitWhile waiting
    // because the flag is still true. Clearing the flag lets frame 5 end it.
    Frames(3);
    flag = false;
    Frame();
    EXPECT_THAT(log, ElementsAre("ready?@frame2", "ready@frame2", "busy?@frame3", "busy?@frame4", "busy?@frame5",
                                 "done@frame5"));
}

TEST_F(WaitPhaseTest, PredicateStoppingItsOwnRoutineKeepsItFromResuming) {
    const RoutineHandle handle = scheduler.Start(owner, UntilItsPredicateStopsIt());
    Frames(2);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::test
