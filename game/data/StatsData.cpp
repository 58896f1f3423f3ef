/*
 * Keeps a row's count in step with the total stored under its type's name.
 */
#include "game/data/StatsData.h"

#include "engine/core/Api.h"

namespace Vendrel::Statistics {

void StatsData::SetValue() { current = engine::Prefs().GetInt(engine::EnumToString(type), 0); }

void StatsData::AddValue(int value) {
    const std::string key = engine::EnumToString(type);
    // Adds to the stored count, since current may be out of date.
    const int sum = engine::SaturatingAdd(engine::Prefs().GetInt(key, 0), value);
    engine::Prefs().SetInt(key, sum);
    current = sum;
}

}  // namespace Vendrel::Statistics
