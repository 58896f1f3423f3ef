// Exceptions escaping routines and delayed calls.
#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

#include "SchedulerFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Runs routines and delayed calls that throw, and checks that the scheduler passes each exception
// to its failure handler with the owner's id while other work goes on. The constructor installs
// that handler, which fills the failures list; the base fixture's log shows what still ran.
class FailureTest : public SchedulerTest {
public:
    FailureTest() {
        scheduler.OnFailure([this](ObjectId failedOwner, const std::exception_ptr& error) {
            try {
                // An exception_ptr can't be read directly, so it is rethrown to get at the
                // message.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                failures.emplace_back(failedOwner, e.what());
            }
        });
    }

    Routine ThrowsAfter(int frames, const char* message) {
        // With 0 frames the loop is skipped and the throw happens inside Start() itself.
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        throw std::runtime_error(message);
    }
    Routine Ticking() {
        for (;;) {
            co_await NextFrame();
            Note("ticking");
        }
    }

    std::vector<std::pair<ObjectId, std::string>> failures;
};

TEST_F(FailureTest, ThrowingRoutineEndsAndIsReportedWhileOthersGoOn) {
    const RoutineHandle atStart = scheduler.Start(owner, ThrowsAfter(0, "at start"));
    EXPECT_FALSE(scheduler.IsRunning(atStart));
    const RoutineHandle later = scheduler.Start(otherOwner, ThrowsAfter(1, "later"));
    scheduler.Start(owner, Ticking());
    Frames(2);
    EXPECT_FALSE(scheduler.IsRunning(later));
    EXPECT_THAT(failures, ElementsAre(Pair(owner, "at start"), Pair(otherOwner, "later")));
    EXPECT_THAT(log, ElementsAre("ticking@frame1", "ticking@frame2"));
}

TEST_F(FailureTest, ThrowingCallIsReportedAndTheRestStillFire) {
    struct Turret {
        void Fire() {}
        void Reload() {}
    };
    // Both calls have delay 0 and fall in one pass; the throwing one is made first, so the second
    // shows that the pass continues.
    scheduler.Invoke(
        owner, MemberKey::Of(&Turret::Fire), [] { throw std::runtime_error("jammed"); }, 0);
    scheduler.Invoke(
        otherOwner, MemberKey::Of(&Turret::Reload), [this] { Note("reloaded"); }, 0);
    Frame();
    EXPECT_THAT(failures, ElementsAre(Pair(owner, "jammed")));
    EXPECT_THAT(log, ElementsAre("reloaded@invokes1"));
}

}  // namespace
}  // namespace engine::test
