#pragma once
// How well the autopilot plays: the limits of a human player at three levels.
#include <optional>
#include <string_view>

namespace Vendrel::Autopilot {

enum class Skill { Novice, Average, Expert };

struct SkillLimits {
    float reactionSeconds = 0.4f;      // an enemy in sight this long is noticed
    float turnDegreesPerSecond = 90;   // fastest turn of the view
    float aimErrorDegrees = 4;         // spread of where a fresh aim lands around the point meant
    float settleSeconds = 0.35f;       // that error shrinks by two thirds in this time
    float tremorDegrees = 0.4f;        // wobble that never settles
    float fireSlackDegrees = 0.8f;     // fires this far off the point it means, beyond the part's size
    float viewDegrees = 90;            // full width of the view it notices enemies in
    float keepAwayMetres = 0;          // backs away from an enemy closer than this; 0: stands
    bool aimsForHead = false;
};

[[nodiscard]] SkillLimits LimitsOf(Skill skill);
[[nodiscard]] std::optional<Skill> ParseSkill(std::string_view name);
[[nodiscard]] std::string_view NameOf(Skill skill);

}  // namespace Vendrel::Autopilot
