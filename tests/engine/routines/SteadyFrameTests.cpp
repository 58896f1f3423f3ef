// Frames that only resume routines and repeat calls must not allocate.
#include <gmock/gmock.h>

#include "support/AllocationCounter.h"
#include "SchedulerFixture.h"

namespace engine::test {
namespace {

class SteadyFrameTest : public SchedulerTest {
public:
    Routine Cycle() {
        bool toggle = false;
        // Each call flips the flag and returns the new value. From false, WaitUntil's first check
        // gives true and WaitWhile's first check gives false, so both waits end on one check and
        // the next cycle begins at false again.
        auto flipped = [&toggle] { return toggle = !toggle; };
        for (;;) {
            co_await WaitForSeconds(0.05f);
            co_await NextFrame();
            co_await EndOfFrame();
            co_await WaitUntil(flipped);
            co_await WaitWhile(flipped);
            co_await WaitForSecondsRealtime(0.02f);
        }
    }
    void Repeat() {
        scheduler.Invoke(
            owner, MemberKey::Of(&SteadyFrameTest::Repeat), [this] { Repeat(); }, 0.03f);
    }
};

TEST_F(SteadyFrameTest, RoutinesAndRepeatingCallsAllocateNothing) {
    for (int i = 0; i < 20; ++i) {
        scheduler.Start(i % 2 == 0 ? owner : otherOwner, Cycle());
        Repeat();
    }
    Frames(120);  // let every vector reach its working size

    const std::size_t before = AllocationCount();
    Frames(600);
    EXPECT_EQ(AllocationCount(), before);
    // Confirms that calls are still pending after the 600 counted frames, so the unchanged
    // allocation count was not measured on a scheduler with no calls left.
    EXPECT_TRUE(scheduler.IsInvoking(owner));
}

}  // namespace
}  // namespace engine::test
