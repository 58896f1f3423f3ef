#include "MissionScene.h"
#include "support/AllocationCounter.h"

namespace missions_test {
namespace {

using SteadyFrames = MissionScene;

// Frames in the middle of the end sequence, away from routines starting or
// ending (the first routine to end sizes the scheduler's free list).
TEST_F(SteadyFrames, TheShieldCountdownTheFadeAndTheCameraRiseAllocateNothing) {
    AddMission({{2}});
    Begin();
    ui->ActivePlayerShield(30.0f);
    gc->GameLose();
    t.Frames(5);
    std::size_t before = engine::test::AllocationCount();
    t.Frames(45);  // fading in, counting down
    EXPECT_EQ(engine::test::AllocationCount() - before, 0u);

    RunUntil([&] { return !midpoint.times.empty(); });
    t.Frames(5);
    before = engine::test::AllocationCount();
    t.Frames(45);  // fading out, the camera rising
    EXPECT_EQ(engine::test::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace missions_test
