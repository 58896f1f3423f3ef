/*
 * Maps a skill level to the limits the autopilot plays under, and converts levels to and from
 * lower-case words. ParseSkill and NameOf must use the same words, or a name written by one would
 * not be read by the other.
 */
#include "game/autopilot/Skill.h"

namespace Vendrel::Autopilot {

// A value outside the three levels matches no case and returns the defaults of SkillLimits.
SkillLimits LimitsOf(Skill skill) {
    SkillLimits s;
    switch (skill) {
        case Skill::Novice:
            // Slow to see, slow to turn, shaky, fires at the body and stands its ground.
            s = {.reactionSeconds = 0.7f, .turnDegreesPerSecond = 60, .aimErrorDegrees = 7, .settleSeconds = 0.6f,
                 .tremorDegrees = 0.8f, .fireSlackDegrees = 1.2f, .viewDegrees = 70, .keepAwayMetres = 0,
                 .aimsForHead = false};
            break;
        // Sits between its neighbours in each number: reaction falls 0.7, 0.45, 0.25 while turning
        // rises 60, 90, 120.
        case Skill::Average:
            s = {.reactionSeconds = 0.45f, .turnDegreesPerSecond = 90, .aimErrorDegrees = 4, .settleSeconds = 0.4f,
                 .tremorDegrees = 0.45f, .fireSlackDegrees = 0.8f, .viewDegrees = 90, .keepAwayMetres = 4,
                 .aimsForHead = false};
            break;
        case Skill::Expert:
            s = {.reactionSeconds = 0.25f, .turnDegreesPerSecond = 120, .aimErrorDegrees = 2.5f, .settleSeconds = 0.25f,
                 .tremorDegrees = 0.25f, .fireSlackDegrees = 0.4f, .viewDegrees = 100, .keepAwayMetres = 6,
                 .aimsForHead = true};
            break;
    }
    return s;
}

// The match is exact: "Novice" gives nullopt, which the autopilot command answers with its usage
// line.
std::optional<Skill> ParseSkill(std::string_view name) {
    if (name == "novice") return Skill::Novice;
    if (name == "average") return Skill::Average;
    if (name == "expert") return Skill::Expert;
    return std::nullopt;
}

std::string_view NameOf(Skill skill) {
    switch (skill) {
        case Skill::Novice:
            return "novice";
        case Skill::Average:
            return "average";
        case Skill::Expert:
            return "expert";
    }
    return "average";
}

}  // namespace Vendrel::Autopilot
