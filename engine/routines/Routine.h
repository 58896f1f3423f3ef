#pragma once
// A resumable routine: a coroutine that game code writes and a Scheduler runs.
// It starts and ends suspended; the Scheduler owns its frame once started.
// `co_await Child()` runs the child at once; the parent continues when the
// child ends, and an exception escaping the child is rethrown in the parent.
// Only the engine's waits (Waits.h) and other Routines may be awaited.
#include <coroutine>
#include <exception>

#include "engine/routines/WaitRequest.h"

namespace engine {

class Routine;

class RoutinePromise {
public:
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitRequest wait;  // what the routine is suspended on, set by the awaitable
    Handle parent;     // the routine awaiting this one, if nested
    Handle child;      // the nested routine this one awaits, if any
    std::exception_ptr error;
};

// Suspends a parent routine on a child; the Scheduler then runs the child.
class ChildAwaiter {
public:
    explicit ChildAwaiter(RoutinePromise::Handle child) noexcept : child_(child) {}

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromise::Handle parent) const noexcept;
    // Frees the finished child and rethrows what escaped it.
    void await_resume() const;

private:
    RoutinePromise::Handle child_;
};

class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Hands the frame to the awaiting routine.
    ChildAwaiter operator co_await() && noexcept;

private:
    friend RoutinePromise;
    friend class Scheduler;

    explicit Routine(RoutinePromise::Handle handle) noexcept : handle_(handle) {}
    [[nodiscard]] RoutinePromise::Handle Release() noexcept;

    RoutinePromise::Handle handle_;
};

}  // namespace engine
