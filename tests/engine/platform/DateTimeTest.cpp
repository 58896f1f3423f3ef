/*
 * Checks the conversion between calendar fields, a signed count of microseconds since 1970, and
 * text, in both directions. A table of known dates pins the absolute values, and a walk over 400
 * years then checks each day against the one before it. The remaining tests cover strict parsing,
 * arithmetic over month and year ends, the limits at years 1 and 9999, and the time span units the
 * arithmetic relies on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/DateTime.h"

namespace engine {
namespace {

struct CalendarCase {
    int year, month, day, hour, minute, second;
    std::int64_t epochSeconds;
    Weekday weekday;
    int dayOfYear;
    const char* text;
};

// Day 60 appears twice on purpose: it is 29 February in 2000 but 1 March in 1900, which has no
// leap day. The last two rows are the first and last years the type accepts.
const CalendarCase kCalendar[] = {
    {1970, 1, 1, 0, 0, 0, 0, Weekday::Thursday, 1, "1970-01-01 00:00:00"},
    {1969, 12, 31, 23, 59, 59, -1, Weekday::Wednesday, 365, "1969-12-31 23:59:59"},
    {2000, 2, 29, 12, 34, 56, 951827696, Weekday::Tuesday, 60, "2000-02-29 12:34:56"},
    {2024, 12, 31, 23, 59, 59, 1735689599, Weekday::Tuesday, 366, "2024-12-31 23:59:59"},
    {1900, 3, 1, 0, 0, 0, -2203891200, Weekday::Thursday, 60, "1900-03-01 00:00:00"},
    {2026, 12, 23, 6, 47, 45, 1798008465, Weekday::Wednesday, 357, "2026-12-23 06:47:45"},
    {1, 1, 1, 0, 0, 0, -62135596800, Weekday::Monday, 1, "0001-01-01 00:00:00"},
    {9999, 12, 31, 23, 59, 59, 253402300799, Weekday::Friday, 365, "9999-12-31 23:59:59"},
};

TEST(DateTime, CalendarFieldsTicksAndText) {
    for (const CalendarCase& c : kCalendar) {
        SCOPED_TRACE(c.text);
        const DateTime time(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // One second before 1970 is -1'000'000 ticks, and half a second later is -500'000.
        // Division that truncates toward zero would place that in second 0 of 1970, so the split
        // into fields has to round down.
        EXPECT_EQ(time.Ticks(), c.epochSeconds * 1'000'000);

        // Half a second later must still be the same second, also before 1970.
        const DateTime later(time.Ticks() + 500'000);
        EXPECT_EQ(later.Year(), c.year);
        EXPECT_EQ(later.Month(), c.month);
        EXPECT_EQ(later.Day(), c.day);
        EXPECT_EQ(later.Hour(), c.hour);
        EXPECT_EQ(later.Minute(), c.minute);
        EXPECT_EQ(later.Second(), c.second);
        EXPECT_EQ(later.DayOfWeek(), c.weekday);
        EXPECT_EQ(later.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(later.ToString(), c.text);
        EXPECT_EQ(DateTime::Parse(c.text), time);
    }
}

// 146097 is 400 * 365 + 97 leap days, after which the Gregorian calendar repeats, so the walk
// meets every kind of year. ASSERT stops at the first bad day, because each later check builds on
// the previous one.
TEST(DateTime, EveryDayOfAFourHundredYearCycleRoundTrips) {
    DateTime day(1999, 12, 31);
    for (int i = 0; i < 146097; ++i) {
        const DateTime next = day + TimeSpan::FromDays(1);
        ASSERT_EQ(DateTime(next.Year(), next.Month(), next.Day()), next) << next.ToString();
        ASSERT_EQ(next.DayOfYear(), day.Year() == next.Year() ? day.DayOfYear() + 1 : 1) << next.ToString();
        ASSERT_EQ(int(next.DayOfWeek()), (int(day.DayOfWeek()) + 1) % 7) << next.ToString();
        day = next;
    }
    EXPECT_EQ(day, DateTime(2399, 12, 31));
}

TEST(DateTime, ParseRejectsAnythingElse) {
    // The entries before year 0000 break the fixed 19-character shape. From there on the shape is
    // right and one field is out of range.
    const char* rejected[] = {
        "",
        "2026-12-23",
        "2026-12-23 06:47:45 ",
        " 2026-12-23 06:47:45",
        "2026-12-23T06:47:45",
        "2026/12/23 06:47:45",
        "2026-12-23 06:47:45.5",
        "2026-1-23 06:47:45",
        "+026-12-23 06:47:45",
        "2026-12-23 06:47:4x",
        "0000-01-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-13-01 00:00:00",
        "2026-04-31 00:00:00",
        "2026-02-29 00:00:00",
        "1900-02-29 00:00:00",
        "2026-12-00 00:00:00",
        "2026-12-23 24:00:00",
        "2026-12-23 23:60:00",
        "2026-12-23 23:59:60",
    };
    for (const char* text : rejected) EXPECT_EQ(DateTime::Parse(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(DateTime::Parse("2000-02-29 00:00:00"), DateTime(2000, 2, 29));
}

TEST(DateTime, ArithmeticAndComparison) {
    const DateTime start(2024, 2, 28, 23, 30, 0);
    EXPECT_EQ(start + TimeSpan::FromHours(1), DateTime(2024, 2, 29, 0, 30, 0));
    EXPECT_EQ(start + TimeSpan::FromDays(2), DateTime(2024, 3, 1, 23, 30, 0));
    // 28 February is day 59 of the year, so going back 59 days lands on the last day of 2023.
    EXPECT_EQ(start - TimeSpan::FromDays(59), DateTime(2023, 12, 31, 23, 30, 0));
    EXPECT_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).TotalDays(), 366.0);
    EXPECT_EQ(DateTime(1970, 1, 1) - DateTime(1970, 1, 1, 0, 0, 1), TimeSpan::FromSeconds(-1));

    DateTime moving = start;
    moving += TimeSpan::FromMinutes(30);
    EXPECT_EQ(moving, DateTime(2024, 2, 29));
    // One microsecond before midnight is 23:59:59.999999, and the text drops the fraction instead
    // of rounding up to the next day.
    moving -= TimeSpan(1);
    EXPECT_EQ(moving.ToString(), "2024-02-28 23:59:59");
    EXPECT_LT(moving, DateTime(2024, 2, 29));
    EXPECT_GT(moving, start);
}

TEST(DateTime, OutOfRangeThrows) {
    EXPECT_THROW(DateTime(0, 12, 31), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime(INT64_MAX), std::out_of_range);
    const DateTime last(9999, 12, 31, 23, 59, 59);
    // The last whole second still has 999'999 microseconds of room; one more would be year 10000.
    EXPECT_NO_THROW(last + TimeSpan(999'999));
    EXPECT_THROW(last + TimeSpan(1'000'000), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1) - TimeSpan(1), std::out_of_range);
    // INT64_MIN has no positive counterpart in 64 bits, so subtraction cannot be done by negating
    // the span and adding it.
    EXPECT_THROW(DateTime(1, 1, 1) - TimeSpan(INT64_MIN), std::out_of_range);
}

TEST(TimeSpan, UnitsAndRounding) {
    const TimeSpan span = TimeSpan::FromHours(36);
    EXPECT_EQ(span.Microseconds(), 36LL * 3600 * 1'000'000);
    EXPECT_EQ(span.TotalDays(), 1.5);
    EXPECT_EQ(span.TotalHours(), 36.0);
    EXPECT_EQ(span.TotalMinutes(), 2160.0);
    EXPECT_EQ(span.TotalSeconds(), 129600.0);
    // 1.4 microseconds become 1, as a span holds whole microseconds.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0000014).Microseconds(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-2.5).Microseconds(), -2'500'000);
    EXPECT_EQ(TimeSpan::FromMinutes(1) - TimeSpan::FromSeconds(90), -TimeSpan::FromSeconds(30));
}

}  // namespace
}  // namespace engine
