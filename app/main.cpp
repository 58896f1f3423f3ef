// vendrel: the command line; engine/window/App runs what it asks for.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/EngineTypes.h"
#include "engine/window/App.h"
#include "game/GameTypes.h"
#include "game/autopilot/MissionRun.h"
#include "game/autopilot/ScriptCommands.h"

namespace {

// Plays one mission with the autopilot. Without --data-dir the run keeps its
// save in a folder of its own, so a player's progress is never touched.
int RunAutopilot(engine::AppOptions app, int mission, const std::string& skillName, std::uint64_t seed,
                 float timeLimit, bool trace) {
    namespace fs = std::filesystem;
    // Stays empty when the caller named a data folder. The clean-up at the end tests it, so a
    // folder the user chose is never deleted.
    fs::path scratch;
    if (app.runtime.dataDir.empty()) {
        std::error_code ec;
        scratch = fs::temp_directory_path(ec) / ("vendrel-autopilot-" + std::to_string(std::random_device{}()));
        // A failed lookup of the temp folder is tested first, so nothing gets created under an
        // empty base path. create_directories also returns false when the folder already exists,
        // so a name clash ends the run with 1 instead of reusing another run's save.
        if (ec || !fs::create_directories(scratch, ec)) {
            std::fprintf(stderr, "vendrel: cannot make a folder for the autopilot's save\n");
            return 1;
        }
        app.runtime.dataDir = scratch;
    }
    app.headless = true;
    app.runtime.logToStderr = false;
    app.scene = "GamePlay";
    // Shared by both callbacks and by this function, which still needs the result after the
    // options have been moved into RunApp. ParseSkill's result is dereferenced at once, so
    // skillName has to be one it accepts; the check on --skill lets only three names through.
    auto run = std::make_shared<Vendrel::Autopilot::MissionRun>(
        mission, *Vendrel::Autopilot::ParseSkill(skillName), seed, timeLimit, trace ? stderr : nullptr);
    // Written in beforeStart, read by drive and by the exit status below. It starts false, so a
    // run that never got as far as Prepare counts as failed too.
    auto prepared = std::make_shared<bool>(false);
    app.beforeStart = [run, prepared](engine::Runtime& runtime) {
        std::string error;
        *prepared = run->Prepare(runtime, error);
        if (!*prepared) std::fprintf(stderr, "vendrel: autopilot: %s\n", error.c_str());
    };
    // The flag is tested first, so Drive is not called on a mission whose Prepare failed.
    app.drive = [run, prepared](engine::Runtime& runtime) { return *prepared && run->Drive(runtime); };
    const int status = engine::RunApp(std::move(app));
    // Runs once the app has returned. The error_code overload keeps a failed delete from throwing
    // or changing the exit status.
    if (!scratch.empty()) {
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
    // The app's own failure code wins; a clean exit without a prepared mission becomes 1, and no
    // result line is printed for either.
    if (status != 0 || !*prepared) return status != 0 ? status : 1;
    std::printf("mission=%d skill=%s seed=%llu %s\n", mission, skillName.c_str(), (unsigned long long)seed,
                run->Result().Line().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Vendrel: a first-person zombie shooter"};
    engine::AppOptions app;
    std::string dataDir, contentDir, size;
    int mission = 0;
    bool autopilot = false;
    std::uint64_t seed = 1;
    std::string skillName = "average";
    float timeLimit = 900.0f;
    bool trace = false;
    cli.add_flag("--headless", app.headless, "run without a window or sound, at a fixed step of 1/60 s");
    cli.add_option("--frames", app.frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir, "folder for preferences and saves (default: the desktop data folder)");
    cli.add_option("--content", contentDir, "content folder (default: the installed content)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--scene", app.scene, "start in this scene instead of the first of the build list");
    cli.add_option("--mission", mission, "start the gameplay scene with this mission selected")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--autopilot", autopilot,
                 "play the mission (--mission, default 1) headless with the equipment a player owns by then, "
                 "and print how it went");
    // Kept so that count() can tell an explicit --seed 1 from the default of 1.
    CLI::Option* seedOption =
        cli.add_option("--seed", seed, "random seed of the run (default 1; a played window: a fresh one)");
    cli.add_option("--skill", skillName, "autopilot skill: novice, average or expert (default average)")
        ->check(CLI::IsMember({"novice", "average", "expert"}));
    cli.add_option("--time-limit", timeLimit, "autopilot: give up after this many seconds of game time (default 900)")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--trace", trace, "autopilot: write what it sees and does to stderr, four times a second");
    cli.add_option("--script", app.script, "play a scenario script (see docs/scenarios.md) and exit")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", app.screenshot,
                   "render offscreen at a fixed step and write the last frame as a PNG");
    cli.add_flag("--gles", app.gles, "draw through an OpenGL ES 3.0 context (the phones' path) instead of desktop GL");
    cli.add_option("--size", size, "screenshot size (and first window size), WIDTHxHEIGHT (default 1280x720)");
    cli.set_version_flag("--version", std::string("vendrel ") + VENDREL_VERSION);
    // Returns from main on a bad option and also after --help or --version, so the code below sees
    // only values that passed their checks.
    CLI11_PARSE(cli, argc, argv);

    if (!size.empty()) {
        int w = 0, h = 0;
        char rest = 0;
        // The trailing %c catches leftovers: "1280x720" converts two items and passes, "1280x720p"
        // converts three and "1280" only one, so both are refused.
        if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
            std::fprintf(stderr, "vendrel: --size wants WIDTHxHEIGHT between 16 and 8192, like 1280x720\n");
            return 2;
        }
        app.width = w;
        app.height = h;
    }
    // A person playing gets new chances every launch (the daily spin's wheel
    // among them); headless, scripted and pictured runs repeat exactly.
    if (seedOption->count() == 0 && !app.headless && app.script.empty() && app.screenshot.empty())
        seed = std::random_device{}();
    app.runtime.seed = seed;
    app.runtime.dataDir = dataDir;
    app.runtime.contentRoot = contentDir;
    app.runtime.registerTypes = [](engine::TypeRegistry& types) {
        engine::RegisterEngineTypes(types);
        Vendrel::RegisterGameTypes(types);
    };
    app.scriptCommands = Vendrel::Autopilot::AddScriptCommands;
    // Without --mission the value is 0, which max turns into mission 1. RunAutopilot sets the
    // scene itself, so --scene has no effect here.
    if (autopilot) return RunAutopilot(std::move(app), std::max(mission, 1), skillName, seed, timeLimit, trace);
    // 0 can only mean that --mission was not given, since its check refuses 0. A chosen mission
    // replaces whatever --scene asked for.
    if (mission > 0) {
        app.scene = "GamePlay";
        app.beforeStart = [mission](engine::Runtime& runtime) { Vendrel::SelectMission(runtime, mission); };
    }
    return engine::RunApp(std::move(app));
}
