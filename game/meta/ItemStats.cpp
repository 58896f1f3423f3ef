/*
 * Fills a statistics row from a StatsData record, formatting its number as a duration or a plain
 * count and skipping text fields that are not set.
 */
#include "game/meta/ItemStats.h"

#include <algorithm>

#include <fmt/format.h>

namespace Vendrel::Statistics {

void ItemStats::Reflect(engine::Reflector& r) {
    r.Field("title", title);
    r.Field("description", description);
    r.Field("count", count);
}

std::string ItemStats::TimeText(int seconds) {
    // Negative input counts as zero. For 3725 seconds the parts are 1, 62 % 60 = 2 and 5, giving
    // "01 : 02 : 05".
    const int s = std::max(0, seconds);
    return fmt::format("{:02} : {:02} : {:02}", s / 3600, s / 60 % 60, s % 60);
}

void ItemStats::SetData(const StatsData& data) {
    if (title) title->Value(data.Title);
    if (description) description->Value(data.description);
    if (!count) return;
    count->Value(data.textType == TextType::Time ? TimeText(data.current) : fmt::format("{:02}", data.current));
}

}  // namespace Vendrel::Statistics
