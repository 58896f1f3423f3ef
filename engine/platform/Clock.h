#pragma once
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

namespace engine {

// Source of the wall-clock date and time, so that date-dependent game logic
// (daily rewards, seasonal events) can be tested.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual DateTime Now() const = 0;
};

// The device's local time; follows time zone changes while running.
class SystemClock final : public Clock {
public:
    [[nodiscard]] DateTime Now() const override;
};

// Time that only moves when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime()) : now_(start) {}

    [[nodiscard]] DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(TimeSpan span) { now_ += span; }

private:
    DateTime now_;
};

}  // namespace engine
