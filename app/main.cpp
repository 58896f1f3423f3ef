// vendrel: command line and main loop.
#include <atomic>
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/EngineTypes.h"
#include "engine/core/Runtime.h"
#include "engine/scenario/ScenarioRunner.h"
#include "game/GameTypes.h"

namespace {

std::atomic<bool> gInterrupted{false};

void OnSignal(int) { gInterrupted = true; }

constexpr double kFixedStep = 1.0 / 60.0;

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Vendrel: a first-person zombie shooter"};
    bool headless = false;
    long frames = -1;
    std::string dataDir, contentDir, scene, script;
    cli.add_flag("--headless", headless, "run without a window or sound, at a fixed step of 1/60 s");
    cli.add_option("--frames", frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir, "folder for preferences and saves (default: the desktop data folder)");
    cli.add_option("--content", contentDir, "content folder (default: the installed content)")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", scene, "start in this scene instead of the first of the build list");
    cli.add_option("--script", script, "play a scenario script (see docs/scenarios.md) and exit")->check(CLI::ExistingFile);
    cli.set_version_flag("--version", std::string("vendrel ") + VENDREL_VERSION);
    CLI11_PARSE(cli, argc, argv);

    if (!headless) {
        std::fprintf(stderr, "vendrel: this build has no window yet; running headless (use --headless to silence this)\n");
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::RuntimeOptions options;
    options.dataDir = dataDir;
    options.headless = headless;
    options.contentRoot = contentDir;
    options.registerTypes = [](engine::TypeRegistry& types) {
        engine::RegisterEngineTypes(types);
        Vendrel::RegisterGameTypes(types);
    };
    engine::Runtime runtime(std::move(options));
    engine::SceneManager& scenes = runtime.Scenes();

    if (scene.empty()) {
        if (scenes.SceneCountInBuildSettings() == 0) {
            std::fprintf(stderr, "vendrel: the build list in %s/build.json names no scene\n",
                         runtime.GetContent().Root().c_str());
            return 1;
        }
        scene = scenes.NameOfBuildIndex(0);
    }
    if (!scenes.LoadScene(scene)) {
        std::fprintf(stderr, "vendrel: cannot start: %s\n", scenes.LastError().c_str());
        return 1;
    }
    runtime.Log().Write(engine::LogLevel::Info, fmt::format("scene \"{}\" loaded", scene));

    if (!script.empty()) {
        engine::ScenarioRunner runner(runtime, kFixedStep);
        const auto result = runner.RunFile(script);
        if (!result.ok) {
            std::fprintf(stderr, "vendrel: scenario failed: %s\n", result.message.c_str());
            return 1;
        }
        runtime.Log().Write(engine::LogLevel::Info, fmt::format("scenario {} passed", script));
        return 0;
    }

    long frame = 0;
    while ((frames < 0 || frame < frames) && !runtime.QuitRequested() && !gInterrupted) {
        runtime.Step(kFixedStep);
        ++frame;
    }
    runtime.Log().Write(engine::LogLevel::Info,
                        fmt::format("ran {} frames ({:.2f} s of game time)", frame, runtime.GetTime().Seconds()));
    return 0;
}
