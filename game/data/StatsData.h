#pragma once
#include <string>

#include "game/data/Enums.h"

namespace Vendrel::Statistics {

// One row of the statistics screen; its count lives in the preference store
// under the statistic's member name.
struct StatsData {
    std::string Title;
    std::string description;
    int current = 0;
    TextType textType = TextType::String;
    Type type = Type::EnemyKill;

    // current = the stored count.
    void SetValue();
    // Adds to the stored count and shows the sum.
    void AddValue(int value);

    void Reflect(engine::Reflector& r) {
        r.Field("Title", Title);
        r.Field("description", description);
        r.Field("current", current);
        r.Field("textType", textType);
        r.Field("type", type);
    }
};

}  // namespace Vendrel::Statistics
