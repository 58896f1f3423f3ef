/*
 * Registers one command that puts a PlayerBrain into the runner's frame driver and takes it out
 * again. The brain and the turn counter sit behind shared pointers captured by the lambda, so both
 * outlive this function and carry over from one command to the next.
 */
#include "game/autopilot/ScriptCommands.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scenario/ScenarioRunner.h"
#include "game/autopilot/PlayerBrain.h"
#include "game/autopilot/Skill.h"

namespace Vendrel::Autopilot {

void AddScriptCommands(engine::ScenarioRunner& runner, engine::Runtime& runtime) {
    // Each `autopilot on` starts a player of its own; the seeds follow in
    // order, so a script plays the same way every time.
    auto brain = std::make_shared<std::unique_ptr<PlayerBrain>>();
    auto turnsOn = std::make_shared<std::uint64_t>(0);
    runner.AddCommand("autopilot", [&runner, &runtime, brain, turnsOn](const std::vector<std::string>& w)
                                       -> engine::ScenarioRunner::Result {
        const char* usage = "usage: autopilot on [novice|average|expert] | autopilot off";
        if (w.empty() || w.size() > 2) return {false, usage};
        // Runs before the words are checked, so even a misspelt skill ends the current player.
        if (*brain) {
            (*brain)->LetGo();
            brain->reset();
            runner.SetFrameDriver({});
        }
        if (w[0] == "off" && w.size() == 1) return {};
        if (w[0] != "on") return {false, usage};
        const auto skill = w.size() == 2 ? ParseSkill(w[1]) : Skill::Average;
        if (!skill) return {false, usage};
        *brain = std::make_unique<PlayerBrain>(runtime, LimitsOf(*skill), 7919u * ++*turnsOn + 17u);
        runner.SetFrameDriver([player = brain->get()] { player->Think(); });
        return {};
    });
}

}  // namespace Vendrel::Autopilot
