/*
 * Converts between calendar fields and one signed count of microseconds, ticks_. The field
 * constructor goes through DaysFromCivil; the getters go back through CivilFromDays or take the
 * remainder within a day, hour or minute. Arithmetic builds its result through the tick
 * constructor, which checks the range. Tick counts are divided rounding down, so times before 1970
 * follow the same formulas.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t kPerDay = TimeSpan::kPerDay;
constexpr std::int64_t kPerHour = TimeSpan::kPerHour;
constexpr std::int64_t kPerMinute = TimeSpan::kPerMinute;
constexpr std::int64_t kPerSecond = TimeSpan::kPerSecond;

// C++ division rounds toward zero; this rounds down for a positive b. FloorDiv(-1, kPerDay) is -1,
// so the microsecond before 1970 belongs to the day before, not to day 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil, public domain).
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so the leap day comes last and month lengths follow one
    // formula. 2024-03-01 gives era 5, yearOfEra 24, dayOfYear 0 and dayOfEra 8766, hence 5 *
    // 146097 + 8766 - 719468 = 19783.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return std::int64_t(era) * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil (civil_from_days).
constexpr CivilDate CivilFromDays(std::int64_t days) {
    // Day 0 becomes 719468: era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306 and shiftedMonth
    // 10, which is January 1. January and February belong to the March-based year before, so 1 is
    // added: 1969 + 1 = 1970.
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const int dayOfEra = int(days - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;  // March = 0
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {int(era * 400 + yearOfEra) + (month <= 2 ? 1 : 0), month, day};
}

constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

constexpr bool IsValid(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before DaysInMonth uses it as an array index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

constexpr std::int64_t kMinTicks = DaysFromCivil(1, 1, 1) * kPerDay;
constexpr std::int64_t kMaxTicks = DaysFromCivil(9999, 12, 31) * kPerDay + kPerDay - 1;

std::int64_t CheckedTicks(std::int64_t ticks, std::int64_t microseconds, bool subtract) {
    // Signed overflow is undefined, so it is caught here, before the constructor checks the range.
    // Subtracting directly avoids negating the span, which would overflow for the smallest 64-bit
    // value.
    std::int64_t result = 0;
    const bool overflow = subtract ? __builtin_sub_overflow(ticks, microseconds, &result)
                                   : __builtin_add_overflow(ticks, microseconds, &result);
    if (overflow) throw std::out_of_range("DateTime arithmetic out of range");
    return result;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    if (ticks < kMinTicks || ticks > kMaxTicks) throw std::out_of_range("DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day, hour, minute, second)) throw std::out_of_range("invalid date or time");
    ticks_ = DaysFromCivil(year, month, day) * kPerDay + hour * kPerHour + minute * kPerMinute + second * kPerSecond;
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(ticks_, kPerDay)).year; }
int DateTime::Month() const { return CivilFromDays(FloorDiv(ticks_, kPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(ticks_, kPerDay)).day; }

// At tick -1 the day is -1 and the remainder 86399999999, which gives hour 23.
int DateTime::Hour() const { return int((ticks_ - FloorDiv(ticks_, kPerDay) * kPerDay) / kPerHour); }
int DateTime::Minute() const { return int((ticks_ - FloorDiv(ticks_, kPerHour) * kPerHour) / kPerMinute); }
int DateTime::Second() const { return int((ticks_ - FloorDiv(ticks_, kPerMinute) * kPerMinute) / kPerSecond); }

int DateTime::DayOfYear() const {
    const std::int64_t days = FloorDiv(ticks_, kPerDay);
    return int(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

Weekday DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = FloorDiv(ticks_, kPerDay) + int(Weekday::Thursday);
    // The result stays in 0..6 before 1970 too: day -5 gives days = -1, and -1 + 7 = 6 is
    // Saturday.
    return Weekday(days - FloorDiv(days, 7) * 7);
}

std::string DateTime::ToString() const {
    const CivilDate date = CivilFromDays(FloorDiv(ticks_, kPerDay));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, Hour(), Minute(),
                       Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd";
    if (text.size() != kPattern.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool matches = kPattern[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == kPattern[i];
        if (!matches) return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // Checked here because the constructor would throw: "2026-02-29 00:00:00" fits the pattern but
    // yields null, as 2026 is not a leap year.
    if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

DateTime& DateTime::operator+=(TimeSpan span) {
    // The assignment comes after the checks, so a throw leaves the object unchanged.
    return *this = DateTime(CheckedTicks(ticks_, span.Microseconds(), false));
}

DateTime& DateTime::operator-=(TimeSpan span) {
    return *this = DateTime(CheckedTicks(ticks_, span.Microseconds(), true));
}

}  // namespace engine
