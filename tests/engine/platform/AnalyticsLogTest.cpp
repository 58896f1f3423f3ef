// The analytics log: one JSON object per line, names exactly as given,
// nothing while disabled, and at most two capped files.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Logger.h"
#include "support/TempDir.h"

namespace {

using engine::AnalyticsLog;

// The parser throws on a line that is not complete JSON, so a torn or blank line fails the test
// that reads it.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::stringstream in(testing_support::ReadFile(file));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(AnalyticsLog, WritesEventsAsGivenOnlyOnceEnabled) {
    testing_support::TempDir dir;
    engine::ManualClock clock(engine::DateTime(2026, 12, 24, 10, 0, 0));
    engine::Logger log;
    AnalyticsLog analytics(dir.Path(), clock, log);
    analytics.LogEvent("before");
    analytics.Enable(true);
    analytics.LogEvent("Loading ", "GamePlay", 0);
    analytics.LogEvent("Achievements Open");
    const auto lines = Lines(dir / AnalyticsLog::kFile);
    // Three events were logged, but the one sent before Enable must be dropped for good, not held
    // back and written later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Loading ");
    EXPECT_EQ(lines[0]["param"], "GamePlay");
    // A value of 0 that was passed in is written like any other number.
    EXPECT_EQ(lines[0]["value"], 0);
    EXPECT_EQ(lines[0]["time"], "2026-12-24 10:00:00");
    EXPECT_EQ(lines[1]["event"], "Achievements Open");
    // An event logged without a parameter has no such key at all, rather than an empty one.
    EXPECT_FALSE(lines[1].contains("param"));
}

TEST(AnalyticsLog, AFullFileRollsOverAndOnlyTwoAreKept) {
    testing_support::TempDir dir;
    engine::ManualClock clock;
    engine::Logger log;
    AnalyticsLog analytics(dir.Path(), clock, log, 1000);
    analytics.Enable(true);
    // The texts and time alone take over 40 bytes a line, so 100 lines far exceed two files of
    // 1000 bytes and the oldest events must go.
    for (int i = 0; i < 100; ++i) analytics.LogEvent("DailogBox ", "Will you Rate Us?", i);
    EXPECT_LE(std::filesystem::file_size(dir / AnalyticsLog::kFile), 1000u);
    EXPECT_LE(std::filesystem::file_size(dir / AnalyticsLog::kOlderFile), 1000u);
    // Counts every entry in the folder, so a third file would show.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 2);
    EXPECT_EQ(Lines(dir / AnalyticsLog::kFile).back()["value"], 99);
}

}  // namespace
