/*
 * Starts the game in one of three ways: in a window, headless, or offscreen to write a screenshot.
 * RunApp installs the signal handlers, takes the data folder's lock and picks the way from the
 * options. Each way builds a Runtime, loads the first scene through StartScene and then runs a
 * script, steps frames, or does both. Frame loops end at the frame limit, a quit request or a
 * signal. Errors go to stderr, and the result is the exit code, 0 or 1.
 */
#include "engine/window/App.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/render/Renderer.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/scenario/ScriptClock.h"
#include "engine/window/EventPumpImpl.h"
#include "engine/window/FrameClock.h"
#include "engine/window/GlWindowImpl.h"
#include "engine/window/OffscreenView.h"

namespace engine {

namespace {

// Headless runs, scripts and screenshots step by this, so every run repeats exactly.
constexpr double kFixedStep = 1.0 / 60.0;

#if defined(__ANDROID__)
// Android has only OpenGL ES, so the gles option changes nothing there.
constexpr bool kAlwaysGles = true;
#else
constexpr bool kAlwaysGles = false;
#endif

std::atomic<bool> gInterrupted{false};
// Only sets a flag, as little else is allowed in a signal handler; the frame loops read it between
// frames and end normally, so the code after them still runs.
void OnSignal(int) { gInterrupted = true; }

// Calls beforeStart ahead of loading, so what it sets up is there for the first scene. An empty
// name means the first scene of the build list.
bool StartScene(Runtime& runtime, std::string scene, const std::function<void(Runtime&)>& beforeStart) {
    if (beforeStart) beforeStart(runtime);
    SceneManager& scenes = runtime.Scenes();
    if (scene.empty()) {
        if (scenes.SceneCountInBuildSettings() == 0) {
            std::fprintf(stderr, "vendrel: the build list in %s/build.json names no scene\n",
                         runtime.GetContent().Root().c_str());
            return false;
        }
        scene = scenes.NameOfBuildIndex(0);
    }
    if (!scenes.LoadScene(scene)) {
        std::fprintf(stderr, "vendrel: cannot start: %s\n", scenes.LastError().c_str());
        return false;
    }
    runtime.Log().Info("scene \"{}\" loaded", scene);
    return true;
}

// A script plays faster than real time and may need tomorrow: its wall clock is its own.
void UseScriptClock(AppOptions& o) {
    // Must run before the options are moved into the Runtime; a clock the caller supplied stays.
    if (!o.script.empty() && !o.runtime.clock) o.runtime.clock = std::make_unique<ScriptClock>();
}

bool MoreFrames(const AppOptions& o, const Runtime& runtime, long frame) {
    // A negative count means no limit, and 0 runs no frame at all.
    return (o.frames < 0 || frame < o.frames) && !runtime.QuitRequested() && !gInterrupted;
}

int RunHeadless(AppOptions& o) {
    o.runtime.headless = true;
    UseScriptClock(o);
    Runtime runtime(std::move(o.runtime));
    if (!StartScene(runtime, o.scene, o.beforeStart)) return 1;
    if (!o.script.empty()) {
        ScenarioRunner runner(runtime, kFixedStep);
        if (o.scriptCommands) o.scriptCommands(runner, runtime);
        const auto result = runner.RunFile(o.script.string());
        if (!result.ok) {
            std::fprintf(stderr, "vendrel: scenario failed: %s\n", result.message.c_str());
            return 1;
        }
        runtime.Log().Info("scenario {} passed", o.script.string());
        return 0;
    }
    long frame = 0;
    for (; MoreFrames(o, runtime, frame); ++frame) {
        // drive runs before each step and can end the run; the frame it refuses is not counted.
        if (o.drive && !o.drive(runtime)) break;
        runtime.Step(kFixedStep);
    }
    runtime.Log().Info("ran {} frames ({:.2f} s of game time)", frame, runtime.GetTime().Seconds());
    return 0;
}

int RunScreenshot(AppOptions& o) {
    // Without a display, Mesa's EGL still renders offscreen.
    if (!window::GlWindow::DisplayAvailable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    o.runtime.headless = true;  // a picture, no sound
    UseScriptClock(o);
    Runtime runtime(std::move(o.runtime));
    std::string error;
    const auto view = OffscreenView::Create(runtime, {o.width, o.height, o.gles || kAlwaysGles}, error);
    if (!view) {
        std::fprintf(stderr, "vendrel: cannot render offscreen: %s\n", error.c_str());
        return 1;
    }
    if (!StartScene(runtime, o.scene, o.beforeStart)) return 1;
    // A script first brings the game to the page to look at.
    if (!o.script.empty()) {
        ScenarioRunner runner(runtime, kFixedStep);
        if (o.scriptCommands) o.scriptCommands(runner, runtime);
        const auto result = runner.RunFile(o.script.string());
        if (!result.ok) {
            std::fprintf(stderr, "vendrel: scenario failed: %s\n", result.message.c_str());
            return 1;
        }
    }
    // Asks for at least one step before the picture: -1 and 0 both give 1.
    const long frames = o.frames < 0 ? 1 : std::max(o.frames, 1L);
    long frame = 0;
    for (; frame < frames && !runtime.QuitRequested() && !gInterrupted; ++frame) runtime.Step(kFixedStep);
    if (!WritePng(view->Capture(), o.screenshot)) {
        std::fprintf(stderr, "vendrel: cannot write the screenshot %s\n", o.screenshot.c_str());
        return 1;
    }
    runtime.Log().Info("wrote {} ({}x{}, after {} frames)", o.screenshot.string(), o.width, o.height, frame);
    return 0;
}

int RunWindowed(AppOptions& o) {
    if (!window::GlWindow::DisplayAvailable()) {
        std::fprintf(stderr, "vendrel: no display found; run with --headless, or under Xvfb: xvfb-run -a vendrel\n");
        return 1;
    }
    window::GlWindowOptions w;
    w.width = o.width;
    w.height = o.height;
    w.gles = o.gles || kAlwaysGles;
    std::string error;
    // Declared before the Runtime and so destroyed after it, which keeps the window open while the
    // Runtime is torn down.
    const auto window = window::GlWindow::Open(w, error);
    if (!window) {
        std::fprintf(stderr, "vendrel: cannot open the game window: %s\n", error.c_str());
        return 1;
    }
    Runtime runtime(std::move(o.runtime));
    Renderer& renderer = runtime.Get<Renderer>();
    RenderTarget target;
    target.gles = window->Gles();
    window->DrawableSize(target.width, target.height);
    if (!renderer.Attach(target, error)) {
        std::fprintf(stderr, "vendrel: cannot draw: %s\n", error.c_str());
        return 1;
    }
    int exitCode = 0;
    {
        // The block ends the pump's life before the renderer detaches, while the Runtime and
        // window it was given still exist.
        window::EventPump events(runtime, *window);
        if (!StartScene(runtime, o.scene, o.beforeStart)) {
            exitCode = 1;
        } else {
            // Vsync paces the loop; without it (Xvfb, some drivers) it waits out the display's frame itself.
            const auto budget = std::chrono::duration<double>(1.0 / window->RefreshRate());
            FrameClock clock;
            long frame = 0;
            while (MoreFrames(o, runtime, frame) && !events.Quit()) {
                // Taken before the events are pumped, so their handling counts towards the frame's
                // time.
                const auto start = FrameClock::Clock::now();
                events.Pump();
                if (events.TakeResumed()) clock.Reset();
                // Goes back to the loop condition without a step, swap or count, so a pause does
                // not use up the frame limit.
                if (events.Paused() || events.Quit()) continue;
                runtime.Step(clock.Tick(start));
                window->Swap();
                ++frame;
                // At 60 Hz the budget is about 16.7 ms: a frame done in 10 ms sleeps 6.7, and one
                // that took longer does not sleep, as the time has passed.
                if (!window->Vsync()) std::this_thread::sleep_until(start + budget);
            }
            runtime.Log().Info("ran {} frames ({:.2f} s of game time)", frame, runtime.GetTime().Seconds());
        }
        runtime.Prefs().Flush();
    }
    renderer.Detach();
    return exitCode;
}

}  // namespace

int RunApp(AppOptions options) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // One copy per data folder, held until the process ends.
    const std::filesystem::path folder =
        options.runtime.dataDir.empty() ? DataFolder::DefaultPath() : options.runtime.dataDir;
    // A local of RunApp, so it is released only after the chosen run has returned and its Runtime
    // is gone.
    const InstanceLock lock(folder);
    if (lock.GetState() == InstanceLock::State::Busy) {
        const std::string text =
            fmt::format("The game is already running (its data folder {} is in use by another copy).", folder.string());
        std::fprintf(stderr, "vendrel: %s\n", text.c_str());
        // Must match the choice of run at the end: a message box only fits where a window would
        // have opened.
        const bool windowed = options.screenshot.empty() && !options.headless && options.script.empty();
        if (windowed && window::GlWindow::DisplayAvailable())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Vendrel", text.c_str(), nullptr);
        return 1;
    }
    // A screenshot wins over the other modes, and a script without one runs headless.
    if (!options.screenshot.empty()) return RunScreenshot(options);
    if (options.headless || !options.script.empty()) return RunHeadless(options);
    return RunWindowed(options);
}

}  // namespace engine
