// Start-up: the game's start to its first main-menu frame against the minimal
// SDL2 + OpenGL program (minimal_gl.cpp), each run as a fresh process in turn
// so both see the same load; and, in one process, the menu's PLAY to the first
// gameplay frame.
//
// The start runs `vendrel --scene MainMenu --frames 1` (the boot splash waits
// a second by design, so it is left out), windowed and headless, with a data
// folder that already holds the sound cache, as a player's second start does;
// the very first start into an empty data folder is reported apart.
// Windowed runs need a display: run under xvfb-run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HordeScene.h"
#include "engine/scenario/ScenarioRunner.h"

extern char** environ;

namespace {

// Wall time of one run of the program, in milliseconds; negative if it failed.
double RunMs(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    const auto data = std::filesystem::temp_directory_path() / "vendrel-bench-startup";
    std::filesystem::remove_all(data);
    const std::vector<std::string> minimal = {VENDREL_MINIMAL_GL};
    const std::vector<std::string> windowed = {VENDREL_EXE, "--scene",    "MainMenu",   "--frames",
                                               "1",         "--data-dir", data.string()};
    std::vector<std::string> headless = windowed;
    headless.push_back("--headless");
    const double cold = RunMs(windowed);  // renders the menu's sounds into the empty data folder
    std::vector<double> m, w, h;
    for (auto _ : state) {
        const double a = RunMs(minimal), b = RunMs(windowed), c = RunMs(headless);
        if (a < 0 || b < 0 || c < 0) {
            state.SkipWithError("a run failed");
            return;
        }
        m.push_back(a);
        w.push_back(b);
        h.push_back(c);
        state.SetIterationTime(b / 1000.0);
    }
    state.counters["minimal_ms"] = Median(m);
    state.counters["windowed_ms"] = Median(w);
    state.counters["headless_ms"] = Median(h);
    state.counters["windowed-minimal_ms"] = Median(w) - Median(m);
    state.counters["headless-minimal_ms"] = Median(h) - Median(m);
    state.counters["cold_windowed_ms"] = cold;
}

// Headless, in one process: the mission screen's PLAY tapped, then frames at
// the fixed step until the first one of the gameplay scene has run. Getting
// to the mission screen is not timed.
void BM_MenuPlayToFirstGameplayFrame(benchmark::State& state) {
    const auto options = bench_support::HeadlessGame("vendrel-bench-play");
    std::filesystem::remove_all(options.dataDir);
    engine::Runtime rt(bench_support::HeadlessGame("vendrel-bench-play"));
    engine::ScenarioRunner runner(rt, 1.0 / 60.0);
    // A returning player who has answered the first start's questions and
    // seen the promotion.
    const auto known = runner.Run(
        "pref set string ConsentReceived true\npref set int StartCashCollected 1\npref set int GamePromotion 1\n",
        "returning player");
    if (!known.ok) {
        state.SkipWithError(known.message.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const auto toMissions = runner.Run(
            "load MainMenu\nframes 3\ntap \"Canvas/Main Menu/Body/Missions\"\nframes 2\n"
            "expect active Canvas/Missions true\n",
            "to the missions");
        if (!toMissions.ok) {
            state.SkipWithError(toMissions.message.c_str());
            return;
        }
        state.ResumeTiming();
        const auto result = runner.Run("tap \"Canvas/Missions/Body/Detail/Play\"\n", "play");
        int frames = 0;
        while (rt.Scenes().ActiveScene().Name() != "GamePlay" && frames++ < 600) rt.Step(1.0 / 60.0);
        rt.Step(1.0 / 60.0);
        if (!result.ok || frames >= 600) {
            state.SkipWithError(result.ok ? "PLAY did not reach the gameplay scene" : result.message.c_str());
            return;
        }
        // The load's interstitial lets the player go after two seconds.
        state.PauseTiming();
        const auto closed = runner.Run("realtime 2.1\ntap \"AdsManager/Ad Canvas/Ad Page/Close\"\nframes 1\n", "ad");
        state.ResumeTiming();
        if (!closed.ok) {
            state.SkipWithError(closed.message.c_str());
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_StartToFirstMenuFrame)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuPlayToFirstGameplayFrame)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
