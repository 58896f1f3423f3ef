#pragma once
// One prize slot of the daily-spin wheel: which prize it pays, how likely it
// is and where the arrow stops for it.
#include <string>

#include "engine/content/Reflect.h"

namespace Vendrel {

struct BonusItem {
    std::string name;
    int ID = 0;                     // the prize (DailySpinUIController's table)
    float ProbabilityPercent = 0;   // 0 ... 100
    float Angle = 0;                // the arrow's final angle for this prize, in degrees

    [[nodiscard]] float Percent() const { return ProbabilityPercent / 100.0f; }
    friend bool operator<(const BonusItem& a, const BonusItem& b) { return a.Percent() < b.Percent(); }

    void Reflect(engine::Reflector& r) {
        r.Field("name", name);
        r.Field("ID", ID);
        r.Field("ProbabilityPercent", ProbabilityPercent);
        r.Field("Angle", Angle);
    }
};

}  // namespace Vendrel
