// vendrel: the command line; engine/window/App runs what it asks for.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/EngineTypes.h"
#include "engine/window/App.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
    CLI::App cli{"Vendrel: a first-person zombie shooter"};
    engine::AppOptions app;
    std::string dataDir, contentDir, size;
    int mission = 0;
    cli.add_flag("--headless", app.headless, "run without a window or sound, at a fixed step of 1/60 s");
    cli.add_option("--frames", app.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir, "folder for preferences and saves (default: the desktop data folder)");
    cli.add_option("--content", contentDir, "content folder (default: the installed content)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--scene", app.scene, "start in this scene instead of the first of the build list");
    cli.add_option("--mission", mission, "start the gameplay scene with this mission selected")
        ->check(CLI::PositiveNumber);
    cli.add_option("--script", app.script, "play a scenario script (see docs/scenarios.md) and exit")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", app.screenshot,
                   "render offscreen at a fixed step and write the last frame as a PNG");
    cli.add_flag("--gles", app.gles, "draw through an OpenGL ES 3.0 context (the phones' path) instead of desktop GL");
    cli.add_option("--size", size, "screenshot size (and first window size), WIDTHxHEIGHT (default 1280x720)");
    cli.set_version_flag("--version", std::string("vendrel ") + VENDREL_VERSION);
    CLI11_PARSE(cli, argc, argv);

    if (!size.empty()) {
        int w = 0, h = 0;
        char rest = 0;
        if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
            std::fprintf(stderr, "vendrel: --size wants WIDTHxHEIGHT between 16 and 8192, like 1280x720\n");
            return 2;
        }
        app.width = w;
        app.height = h;
    }
    app.runtime.dataDir = dataDir;
    app.runtime.contentRoot = contentDir;
    app.runtime.registerTypes = [](engine::TypeRegistry& types) {
        engine::RegisterEngineTypes(types);
        Vendrel::RegisterGameTypes(types);
    };
    if (mission > 0) {
        app.scene = "GamePlay";
        app.beforeStart = [mission](engine::Runtime& runtime) { Vendrel::SelectMission(runtime, mission); };
    }
    return engine::RunApp(std::move(app));
}
