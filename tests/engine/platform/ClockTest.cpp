/*
 * Checks that the manual clock changes only through Advance and Set, and that the system clock
 * follows the time zone in TZ. The second part changes the environment of the whole process, so
 * its fixture saves TZ first and puts it back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/Clock.h"

namespace engine {
namespace {

TEST(ManualClock, MovesOnlyWhenTold) {
    ManualClock clock(DateTime(2026, 12, 23, 6, 47, 45));
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 23, 6, 47, 45));
    clock.Advance(TimeSpan::FromHours(18));
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 24, 0, 47, 45));
    clock.Set(DateTime(2000, 1, 1));
    EXPECT_EQ(clock.Now(), DateTime(2000, 1, 1));
}

// Local time under a fixed time zone, restored afterwards.
class SystemClockTest : public ::testing::Test {
protected:
    // An unset TZ leaves the optional empty, which TearDown must tell from one set to an empty
    // string.
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) oldZone_ = zone;
    }
    void TearDown() override {
        if (oldZone_) {
            ::setenv("TZ", oldZone_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> oldZone_;
};

TEST_F(SystemClockTest, GivesLocalTimeOfTheCurrentZone) {
    const SystemClock clock;
    struct Case {
        const char* zone;
        double hoursAheadOfUtc;
    };
    // POSIX zone strings count westwards, so the sign is reversed: XYZ-05:30 is 5.5 hours ahead of
    // UTC.
    for (const Case c : {Case{"UTC0", 0.0}, Case{"XYZ-05:30", 5.5}, Case{"ABC+08", -8.0}}) {
        SCOPED_TRACE(c.zone);
        ::setenv("TZ", c.zone, 1);
        const auto utc =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
        const TimeSpan ahead = clock.Now() - DateTime(utc.count());
        // The two clocks are read one after the other, so a minute of difference is allowed.
        EXPECT_NEAR(ahead.TotalHours(), c.hoursAheadOfUtc, 1.0 / 60);
    }
}

}  // namespace
}  // namespace engine
