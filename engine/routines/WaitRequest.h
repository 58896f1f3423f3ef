#pragma once
// What a suspended routine waits for, as its awaitable recorded it. The
// Scheduler turns it into a due frame and time when the routine suspends.
#include <cstdint>

namespace engine {

enum class WaitKind : std::uint8_t { NextFrame, EndOfFrame, Seconds, RealtimeSeconds, Until, While };

// Non-owning reference to a predicate; it lives in the waiting coroutine's
// frame for as long as the routine waits on it.
struct PredicateRef {
    void* target = nullptr;
    bool (*test)(void*) = nullptr;

    [[nodiscard]] bool operator()() const { return test(target); }
};

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;    // Seconds and RealtimeSeconds only
    PredicateRef predicate;  // Until and While only
};

}  // namespace engine
