#pragma once
// The autopilot as a scenario command, so a script's kills are a player's:
//   autopilot on [novice|average|expert]   a PlayerBrain plays every frame the script runs
//   autopilot off                          it lets go of the controls
namespace engine {
class Runtime;
class ScenarioRunner;
}  // namespace engine

namespace Vendrel::Autopilot {

void AddScriptCommands(engine::ScenarioRunner& runner, engine::Runtime& runtime);

}  // namespace Vendrel::Autopilot
