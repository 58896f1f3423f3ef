#pragma once
// One mission played by the autopilot from a career save to its result screen:
// the save holds what a player owns by then (Loadouts), the PlayerBrain plays,
// and the run reports how it went.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "game/autopilot/PlayerBrain.h"
#include "game/autopilot/Skill.h"

namespace engine {
class Runtime;
}

namespace Vendrel::Autopilot {

struct RunResult {
    enum class Outcome { Win, Loss, Timeout };
    Outcome outcome = Outcome::Timeout;
    bool cleared = false;  // won with every enemy killed (a death in a boss wave also counts as a win)
    float seconds = 0.0f;  // from the start of the run to its end
    int kills = 0, enemies = 0, headShots = 0;
    float health = 0.0f;  // as the display shows it, 0 ... 100
    int rounds = 0;       // rounds fired

    // One line of "key=value" words, for people and the career check alike.
    [[nodiscard]] std::string Line() const;
};

class MissionRun {
public:
    // With a trace file the brain writes what it sees and does there.
    MissionRun(int mission, Skill skill, std::uint64_t seed, float timeLimitSeconds, std::FILE* trace = nullptr);

    // Before the gameplay scene loads: writes the career save of this mission
    // and selects it. False, with a message in `error`, without data for it.
    bool Prepare(engine::Runtime& runtime, std::string& error);
    // Before every frame: plays. False once the result screen is up or time is out.
    bool Drive(engine::Runtime& runtime);
    [[nodiscard]] const RunResult& Result() const { return result_; }

private:
    void Count(engine::Runtime& runtime);
    void Finish(RunResult::Outcome outcome, engine::Runtime& runtime);

    int mission_;
    Skill skill_;
    std::uint64_t seed_;
    float timeLimit_;
    std::FILE* trace_;
    std::unique_ptr<PlayerBrain> brain_;
    RunResult result_;
    float endedAt_ = -1.0f;
    int lastClip_ = -1, lastWeapon_ = -1;
    bool done_ = false;
};

}  // namespace Vendrel::Autopilot
