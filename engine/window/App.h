#pragma once
// The vendrel program behind its command line: a headless run at a fixed
// step, a scenario script, a windowed game at the display's rate, or a
// screenshot rendered offscreen.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

class ScenarioRunner;

struct AppOptions {
    RuntimeOptions runtime;
    std::string scene;  // empty: the first scene of the build list
    long frames = -1;   // stop after this many frames; -1 runs until the game quits
    bool headless = false;
    std::filesystem::path script;      // play this scenario script, then exit (or take the screenshot)
    std::filesystem::path screenshot;  // render offscreen, write the last frame as a PNG, exit
    int width = 1280;                  // the screenshot's size and the window's first size
    int height = 720;
    bool gles = false;  // draw through an OpenGL ES 3.0 context, as phones do
    // Runs once the runtime exists, before the first scene loads (the game
    // uses it to pick a mission from the command line).
    std::function<void(Runtime&)> beforeStart;
    // Headless runs call it before every frame, once the first scene has
    // loaded: it feeds input the way the window layer would (a scripted
    // player). Returning false ends the run.
    std::function<bool(Runtime&)> drive;
    // Adds the game's own commands to a scenario script's runner.
    std::function<void(ScenarioRunner&, Runtime&)> scriptCommands;
};

// Runs the program; returns its exit status.
[[nodiscard]] int RunApp(AppOptions options);

}  // namespace engine
