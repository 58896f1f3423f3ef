#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local calendar date and time (proleptic Gregorian, no time zone inside),
// from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.999999, with microsecond
// resolution. Ticks are microseconds since 1970-01-01 00:00:00 local time.
// Constructing or computing a value outside that range throws std::out_of_range.
class DateTime {
public:
    // 1970-01-01 00:00:00.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    [[nodiscard]] std::int64_t Ticks() const { return ticks_; }

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;  // 1..12
    [[nodiscard]] int Day() const;    // 1..31
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] int DayOfYear() const;  // 1..366
    [[nodiscard]] Weekday DayOfWeek() const;

    // "2026-12-23 06:47:45"; the fraction of the second is not shown.
    [[nodiscard]] std::string ToString() const;
    // Accepts exactly the form ToString() writes, with valid fields.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

    DateTime& operator+=(TimeSpan span);
    DateTime& operator-=(TimeSpan span);
    friend DateTime operator+(DateTime time, TimeSpan span) { return time += span; }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time -= span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend auto operator<=>(DateTime, DateTime) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
