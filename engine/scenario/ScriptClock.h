#pragma once
#include "engine/platform/Clock.h"

namespace engine {

class Time;

// The wall clock of a scripted run: starts at the device's time and moves on
// with the run's unscaled game time, so a script that runs faster than real
// time still sees the seconds it plays. `clock set` and `clock advance` move
// it, which is how a script reaches tomorrow.
class ScriptClock final : public Clock {
public:
    ScriptClock() : start_(SystemClock().Now()) {}

    [[nodiscard]] DateTime Now() const override;
    void Follow(const Time& time) { time_ = &time; }
    void Set(DateTime now);
    void Advance(TimeSpan span) { offset_ += span; }

private:
    [[nodiscard]] TimeSpan Played() const;

    DateTime start_;
    TimeSpan offset_;
    const Time* time_ = nullptr;
};

}  // namespace engine
