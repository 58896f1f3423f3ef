/*
 * Checks how a statistics row turns numbers into text. The time formatter is static and is called
 * directly, while counts and a zero time go through a row whose text component is attached by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/ItemStats.h"
#include "support/GameRuntime.h"

namespace {

using Vendrel::Statistics::ItemStats;
using Vendrel::Statistics::StatsData;
using Vendrel::Statistics::TextType;

TEST(StatisticsTime, TotalHoursMinutesAndSeconds) {
    EXPECT_EQ(ItemStats::TimeText(0), "00 : 00 : 00");
    // 3725 s is one hour (3600), two minutes (120) and 5 s.
    EXPECT_EQ(ItemStats::TimeText(3725), "01 : 02 : 05");
    EXPECT_EQ(ItemStats::TimeText(90000), "25 : 00 : 00");  // whole days stay in the hours
    EXPECT_EQ(ItemStats::TimeText(360000), "100 : 00 : 00");
}

TEST(StatisticsRow, CountsHaveAtLeastTwoDigits) {
    testing_support::GameRuntime t;
    auto* go = t.runtime.CreateObject("Row");
    auto* row = go->AddComponent<ItemStats>();
    auto* countObject = t.runtime.CreateObject("Count", go->transform());
    countObject->AddComponent<engine::RectTransform>();
    row->count = countObject->AddComponent<engine::Text>();
    StatsData data;
    for (const auto& [value, shown] : {std::pair{7, "07"}, {123, "123"}, {0, "00"}}) {
        data.current = value;
        row->SetData(data);
        EXPECT_EQ(row->count->Value(), shown);
    }
    // The same zero now reads as a time instead of "00", so the type must be set before SetData.
    data.textType = TextType::Time;
    data.current = 0;
    row->SetData(data);
    EXPECT_EQ(row->count->Value(), "00 : 00 : 00");
}

}  // namespace
