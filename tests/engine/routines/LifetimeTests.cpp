// Starting, stopping and clearing routines: handles, and when frames are freed.
#include <gmock/gmock.h>

#include "SchedulerFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Follows routines from Start() to the destruction of their coroutine frames, and checks when
// Stop(), StopAll() and Clear() take effect between passes and during one. The routines write to
// the shared log, and a FrameProbe local adds a "freed" entry when its frame goes away, so a
// single list shows the order of resuming, stopping and freeing. Tests often clear the log after
// starting, to leave out the start entries.
class RoutineLifetimeTest : public SchedulerTest {
public:
    // Notes every frame until stopped.
    Routine Ticking(std::string name) {
        FrameProbe probe{log, name};
        Note(name + " started");
        for (;;) {
            co_await NextFrame();
            Note(name);
        }
    }
    Routine NotesOnce(std::string name) {
        FrameProbe probe{log, name};
        Note(name);
        co_return;
    }
    Routine StopsItself() {
        FrameProbe probe{log, "self"};
        co_await NextFrame();
        // The handle is read only after the first wait, because target is assigned once Start()
        // has returned. The stop can't destroy the frame while its own code is running, so the
        // body goes on to its next wait.
        scheduler.Stop(target);
        Note("stopped");
        co_await NextFrame();
        Note("never");
    }
    Routine StopsTarget() {
        co_await NextFrame();
        scheduler.Stop(target);
        Note("stopper");
    }
    Routine StartsOthers() {
        co_await NextFrame();
        scheduler.Start(owner, NoteAfter(NextFrame(), "next"));
        // The second start happens in the end-of-frame pass of frame 1, so its own end-of-frame
        // wait is met in frame 2.
        co_await EndOfFrame();
        scheduler.Start(owner, NoteAfter(EndOfFrame(), "end"));
    }

    RoutineHandle target;
};

TEST_F(RoutineLifetimeTest, StartRunsTheBodyUpToItsFirstWait) {
    const RoutineHandle waits = scheduler.Start(owner, Ticking("a"));
    EXPECT_THAT(log, ElementsAre("a started@between0"));
    EXPECT_TRUE(scheduler.IsRunning(waits));

    const RoutineHandle ends = scheduler.Start(owner, NotesOnce("b"));
    EXPECT_THAT(log, ElementsAre("a started@between0", "b@between0", "b freed"));
    EXPECT_FALSE(scheduler.IsRunning(ends));
}

TEST_F(RoutineLifetimeTest, StaleHandlesNeverMatchAReusedSlot) {
    const RoutineHandle finished = scheduler.Start(owner, NotesOnce("a"));
    const RoutineHandle stopped = scheduler.Start(owner, Ticking("b"));
    // With the slot reused the index is equal, so the index alone can't tell an old handle from
    // the current one.
    ASSERT_EQ(stopped.index, finished.index) << "the finished routine's slot is reused";
    scheduler.Stop(stopped);
    const RoutineHandle current = scheduler.Start(owner, Ticking("c"));
    ASSERT_EQ(current.index, stopped.index);

    for (const RoutineHandle stale : {finished, stopped, RoutineHandle{}}) {
        EXPECT_FALSE(scheduler.IsRunning(stale));
        // Stopping a stale or default handle must leave the routine now in the slot running.
        scheduler.Stop(stale);
    }
    EXPECT_TRUE(scheduler.IsRunning(current));
}

TEST_F(RoutineLifetimeTest, StopBetweenPhasesFreesTheFrameAtOnce) {
    const RoutineHandle handle = scheduler.Start(owner, Ticking("a"));
    Frame();
    // The frame is open but no pass is running, so nothing stands in the way of freeing at once.
    BeginFrame();
    scheduler.Stop(handle);
    EXPECT_THAT(log, ElementsAre("a started@between0", "a@frame1", "a freed"));
    FinishFrame();
    Frames(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineLifetimeTest, RoutineStoppingItselfRunsToItsNextWaitAndNeverResumes) {
    target = scheduler.Start(owner, StopsItself());
    Frames(3);
    EXPECT_THAT(log, ElementsAre("stopped@frame1", "self freed"));
    EXPECT_FALSE(scheduler.IsRunning(target));
}

TEST_F(RoutineLifetimeTest, RoutineStoppedDuringAPassIsNotResumedAndFreedAfterIt) {
    scheduler.Start(owner, StopsTarget());  // resumed first in each pass
    target = scheduler.Start(owner, Ticking("victim"));
    log.clear();
    Frames(2);
    // The victim was waiting for the same pass, yet no "victim@frame1" appears; its frame goes
    // once the pass is over.
    EXPECT_THAT(log, ElementsAre("stopper@frame1", "victim freed"));
}

TEST_F(RoutineLifetimeTest, StopAllStopsOnlyThatOwnersRoutines) {
    const RoutineHandle mine = scheduler.Start(owner, Ticking("mine"));
    const RoutineHandle theirs = scheduler.Start(otherOwner, Ticking("theirs"));
    scheduler.StopAll(owner);
    Frame();
    EXPECT_FALSE(scheduler.IsRunning(mine));
    EXPECT_TRUE(scheduler.IsRunning(theirs));
    EXPECT_THAT(log, ElementsAre("mine started@between0", "theirs started@between0", "mine freed", "theirs@frame1"));
}

TEST_F(RoutineLifetimeTest, RoutineStartedDuringAPassFirstResumesInALaterOne) {
    scheduler.Start(owner, StartsOthers());
    Frames(2);
    EXPECT_THAT(log, ElementsAre("next@frame2", "end@end2"));
}

TEST_F(RoutineLifetimeTest, FrameFreedByAStopMayStartAnotherRoutine) {
    struct StartsWhenFreed {
        RoutineLifetimeTest& test;
        // This destructor runs while StopAll() is freeing frames, so Start() is entered again in
        // the middle of that work. The successor has another owner, and the stop must not touch
        // it.
        ~StartsWhenFreed() { test.scheduler.Start(test.otherOwner, test.Ticking("successor")); }
    };
    // The fixture is passed as a parameter because parameters are copied into the coroutine frame,
    // while a lambda's captures stay in the lambda object.
    auto holder = [](RoutineLifetimeTest* test) -> Routine {
        StartsWhenFreed startsWhenFreed{*test};
        for (;;) co_await NextFrame();
    };
    scheduler.Start(owner, Ticking("first"));
    scheduler.Start(owner, holder(this));
    scheduler.StopAll(owner);
    log.clear();
    Frames(2);
    EXPECT_THAT(log, ElementsAre("successor@frame1", "successor@frame2"));
}

TEST_F(RoutineLifetimeTest, ClearFreesEverythingEvenFromInsideARoutine) {
    auto clears = [](RoutineLifetimeTest* test) -> Routine {
        co_await NextFrame();
        // Called from a running routine, whose frame has to last until its body ends; "a" is freed
        // without being resumed, though it was due in this pass.
        test->scheduler.Clear();
        test->Note("cleared");
    };
    scheduler.Start(owner, clears(this));
    scheduler.Start(owner, Ticking("a"));
    scheduler.Invoke(
        owner, MemberKey::Of(&RoutineLifetimeTest::Ticking), [this] { Note("invoked"); }, 0.5f);
    log.clear();
    Frame();
    EXPECT_THAT(log, ElementsAre("cleared@frame1", "a freed"));
    EXPECT_FALSE(scheduler.IsInvoking(owner));

    // The scheduler stays usable after Clear(): a new routine starts between frames 1 and 2 and
    // resumes in frame 2.
    const RoutineHandle after = scheduler.Start(owner, Ticking("b"));
    Frame();
    EXPECT_TRUE(scheduler.IsRunning(after));
    EXPECT_THAT(log, ElementsAre("cleared@frame1", "a freed", "b started@between1", "b@frame2"));
}

TEST_F(RoutineLifetimeTest, ClearBetweenPhasesFreesAtOnce) {
    scheduler.Start(owner, Ticking("a"));
    scheduler.Start(otherOwner, Ticking("b"));
    log.clear();
    scheduler.Clear();
    EXPECT_THAT(log, ElementsAre("a freed", "b freed"));
    Frame();
    // Another frame adds nothing, so neither routine was left queued.
    EXPECT_THAT(log, ElementsAre("a freed", "b freed"));
}

}  // namespace
}  // namespace engine::test
