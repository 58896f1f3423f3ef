#pragma once
// A fresh runtime per test: its own temporary data folder, the test fixtures as
// content, quiet logging, a manual clock and a URL opener that only records.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "support/TempDir.h"

namespace testing_support {

inline std::filesystem::path FixtureContent() { return std::filesystem::path(VENDREL_TEST_FIXTURES) / "content"; }

struct TestRuntime {
    explicit TestRuntime(std::function<void(engine::TypeRegistry&)> registerTypes = {},
                         std::filesystem::path content = FixtureContent(), bool headless = false)
        : runtime(Options(std::move(registerTypes), std::move(content), data.Path(), headless)) {}

    static engine::RuntimeOptions Options(std::function<void(engine::TypeRegistry&)> registerTypes,
                                          std::filesystem::path content, const std::filesystem::path& dataDir,
                                          bool headless) {
        engine::RuntimeOptions o;
        o.headless = headless;
        o.contentRoot = std::move(content);
        o.dataDir = dataDir;
        o.logToStderr = false;
        o.clock = std::make_unique<engine::ManualClock>();
        o.urlOpener = std::make_unique<engine::RecordingUrlOpener>();
        o.registerTypes = std::move(registerTypes);
        return o;
    }

    // Runs `count` frames of 1/60 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60.0);
    }

    TempDir data;
    engine::Runtime runtime;
};

}  // namespace testing_support
