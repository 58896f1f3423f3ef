#pragma once
#include <chrono>

namespace engine {

// Real time between frames for the windowed loop. A stall (a breakpoint, a
// window drag, a slow load) comes out as one frame of at most kMaxStep, so the
// game does not leap ahead afterwards.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kMaxStep = 0.1;  // seconds

    // Seconds since the previous Tick (or Reset); 0 on the first call.
    double Tick(Clock::time_point now = Clock::now());
    // Forgets the last tick: after a pause the next frame starts from zero.
    void Reset() { started_ = false; }

private:
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine
