// Routines awaiting routines.
#include <gmock/gmock.h>

#include <stdexcept>

#include "SchedulerFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class NestedRoutineTest : public SchedulerTest {
public:
    // Has no wait in it, so the child runs to its end inside the parent's co_await, without
    // leaving the Start call. That is why the log holds three update1 entries before FinishFrame.
    Routine Immediate(std::string name) {
        Note(name);
        co_return;
    }
    Routine Outer() {
        Note("outer");
        co_await Immediate("child");
        Note("outer after child");
        co_await Middle();
        Note("outer after middle");
    }
    Routine Middle() {
        co_await Inner();
        Note("middle");
    }
    // Started during frame 1's update, it resumes in frame 2's ResumeFrame, and the end-of-frame
    // wait begun there ends in the same frame. Middle and Outer then continue in that very pass,
    // giving three end2 entries.
    Routine Inner() {
        co_await NextFrame();
        co_await EndOfFrame();
        Note("inner");
    }

    Routine Forever(std::string name) {
        // The probe lives in the coroutine frame. The loop below never ends, so its destructor
        // runs when that frame is destroyed.
        FrameProbe probe{log, name};
        for (;;) co_await NextFrame();
    }
    Routine HoldsForever() {
        FrameProbe probe{log, "parent"};
        co_await Forever("child");
    }

    Routine StopsOwner() {
        co_await NextFrame();
        // Stops the routine this child is part of while the child is still running. The child gets
        // to finish its own body, but the parent is freed without being resumed, so "parent after"
        // never shows up.
        scheduler.StopAll(owner);
        Note("child stopped");
    }
    Routine AwaitsStopper() {
        FrameProbe probe{log, "parent"};
        co_await StopsOwner();
        Note("parent after");
    }

    Routine Throws() {
        // Suspends first, so that the exception is thrown from a resume within a frame and not
        // from inside Start.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine CatchesChild() {
        try {
            co_await Throws();
        } catch (const std::runtime_error& error) {
            Note(error.what());
        }
        // A further wait after the catch shows that the parent can still be scheduled: the error
        // arrives in frame 1 and the parent ends in frame 2.
        co_await NextFrame();
        Note("parent");
    }
};

TEST_F(NestedRoutineTest, ParentContinuesWhereAndWhenTheChildEnds) {
    BeginFrame();
    scheduler.Start(owner, Outer());
    EXPECT_THAT(log, ElementsAre("outer@update1", "child@update1", "outer after child@update1"));
    FinishFrame();
    Frame();
    EXPECT_THAT(log, ElementsAre("outer@update1", "child@update1", "outer after child@update1", "inner@end2",
                                 "middle@end2", "outer after middle@end2"));
}

TEST_F(NestedRoutineTest, StoppingTheParentFreesTheChildFirst) {
    const RoutineHandle parent = scheduler.Start(owner, HoldsForever());
    Frame();
    scheduler.Stop(parent);
    EXPECT_THAT(log, ElementsAre("child freed", "parent freed"));
}

TEST_F(NestedRoutineTest, ChildStoppingItsRoutineEndsTheParentToo) {
    scheduler.Start(owner, AwaitsStopper());
    Frames(2);
    EXPECT_THAT(log, ElementsAre("child stopped@frame1", "parent freed"));
}

TEST_F(NestedRoutineTest, ExceptionFromAChildIsRethrownInTheParent) {
    int failures = 0;
    // Counts failures to show that an exception caught by the parent does not also reach the
    // failure handler.
    scheduler.OnFailure([&](ObjectId, const std::exception_ptr&) { ++failures; });
    const RoutineHandle parent = scheduler.Start(owner, CatchesChild());
    Frames(2);
    EXPECT_THAT(log, ElementsAre("boom@frame1", "parent@frame2"));
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(scheduler.IsRunning(parent));
}

}  // namespace
}  // namespace engine::test
