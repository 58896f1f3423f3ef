/*
 * Represents a duration as one signed 64-bit count, so sums, differences and comparisons are
 * integer operations without rounding. Fractional units come in through the From functions, which
 * scale and round in FromUnits, and go out through the Total functions, which divide by the same
 * constants. A Total function gives the whole span in its unit, not a clock component: 90 seconds
 * is 1.5 total minutes.
 */
#pragma once
#include <cmath>
#include <compare>
#include <cstdint>

namespace engine {

// A signed duration in microseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kPerSecond = 1'000'000;
    static constexpr std::int64_t kPerMinute = 60 * kPerSecond;
    static constexpr std::int64_t kPerHour = 60 * kPerMinute;
    static constexpr std::int64_t kPerDay = 24 * kPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t microseconds) : microseconds_(microseconds) {}

    // Rounded to the nearest microsecond.
    [[nodiscard]] static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kPerSecond); }
    [[nodiscard]] static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kPerMinute); }
    [[nodiscard]] static TimeSpan FromHours(double hours) { return FromUnits(hours, kPerHour); }
    [[nodiscard]] static TimeSpan FromDays(double days) { return FromUnits(days, kPerDay); }

    [[nodiscard]] constexpr std::int64_t Microseconds() const { return microseconds_; }
    [[nodiscard]] constexpr double TotalSeconds() const { return double(microseconds_) / double(kPerSecond); }
    [[nodiscard]] constexpr double TotalMinutes() const { return double(microseconds_) / double(kPerMinute); }
    [[nodiscard]] constexpr double TotalHours() const { return double(microseconds_) / double(kPerHour); }
    [[nodiscard]] constexpr double TotalDays() const { return double(microseconds_) / double(kPerDay); }

    constexpr TimeSpan operator-() const { return TimeSpan(-microseconds_); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        microseconds_ += other.microseconds_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        microseconds_ -= other.microseconds_;
        return *this;
    }
    // The operand a is a copy, so += changes no caller's value.
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    // Compares microseconds_ and also supplies ==.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    // Halves round away from zero. The product must be finite and fit in 64 bits, as llround has
    // no defined result otherwise.
    static TimeSpan FromUnits(double count, std::int64_t unit) { return TimeSpan(std::llround(count * double(unit))); }

    std::int64_t microseconds_ = 0;
};

}  // namespace engine
