/*
 * Checks which messages the logger keeps, in what form and for how long. A message has to pass the
 * minimum level, is stored with its level as a prefix, and pushes out the oldest line once the
 * capacity is reached. Echoing to stderr is separate from storing, so most tests switch it off to
 * keep their output quiet.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Logger.h"

namespace engine {
namespace {

TEST(Logger, KeepsFormattedLinesAboveTheMinimumLevel) {
    Logger log;
    log.EchoToStderr(false);
    log.Debug("hidden {}", 1);
    log.Info("loaded {} of {}", 3, "scenes");
    log.Write(LogLevel::Error, "disk full");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Info] loaded 3 of scenes", "[Error] disk full"}));
    EXPECT_TRUE(log.Contains("3 of scenes"));
    EXPECT_TRUE(log.Contains("[Error]"));
    EXPECT_FALSE(log.Contains("hidden"));

    log.MinLevel(LogLevel::Debug);
    log.Debug("now {}", "shown");
    // Raising the level filters new messages only; the stored debug line stays.
    log.MinLevel(LogLevel::Error);
    log.Warning("dropped");
    EXPECT_EQ(log.Lines().back(), "[Debug] now shown");

    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(log.Contains("disk full"));
}

TEST(Logger, DropsOldestLinesBeyondCapacity) {
    Logger log(3);
    log.EchoToStderr(false);
    for (int i = 0; i < 5; ++i) log.Info("line {}", i);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Info] line 2", "[Info] line 3", "[Info] line 4"}));
}

TEST(Logger, EchoesToStderrUnlessSwitchedOff) {
    Logger log;
    ::testing::internal::CaptureStderr();
    log.Warning("first");
    log.EchoToStderr(false);
    log.Warning("second");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Warning] first\n");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(Logger, ConcurrentWritersLoseNothing) {
    // The capacity exceeds the 4000 lines written, so a lower count can only come from writers
    // disturbing each other, not from old lines being dropped.
    Logger log(10'000);
    log.EchoToStderr(false);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&log, t] {
            for (int i = 0; i < 1000; ++i) log.Info("writer {} line {}", t, i);
        });
    }
    for (auto& writer : writers) writer.join();
    EXPECT_EQ(log.Lines().size(), 4000u);
    EXPECT_TRUE(log.Contains("writer 3 line 999"));
}

}  // namespace
}  // namespace engine
