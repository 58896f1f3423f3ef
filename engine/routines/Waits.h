#pragma once
// What a routine can wait for. Each wait only records itself; the Scheduler
// resumes the routine:
//   NextFrame()                 in the next frame's ResumeFrame
//   EndOfFrame()                in this frame's ResumeEndOfFrame, or the next
//                               frame's when awaited during or after it
//   WaitForSeconds(s)           in the ResumeFrame of the first frame whose scaled
//                               time >= the time the wait began + s; s <= 0 means
//                               the next frame; frozen while the time scale is 0
//   WaitForSecondsRealtime(s)   the same on unscaled time
//   WaitUntil(p) / WaitWhile(p) in the ResumeFrame of the first later frame in
//                               which p() is true / false; p is not called in
//                               the frame the wait began
// Name a capturing lambda before awaiting it (GCC 12 destroys a lambda temporary
// inside a co_await expression twice). A named predicate is held by reference.
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routines/Routine.h"

namespace engine {

class [[nodiscard]] Wait {
public:
    explicit constexpr Wait(WaitRequest request) : request_(request) {}

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromise::Handle routine) const noexcept { routine.promise().wait = request_; }
    void await_resume() const noexcept {}

private:
    WaitRequest request_;
};

[[nodiscard]] inline Wait NextFrame() { return Wait({WaitKind::NextFrame, 0.0, {}}); }
[[nodiscard]] inline Wait EndOfFrame() { return Wait({WaitKind::EndOfFrame, 0.0, {}}); }
[[nodiscard]] inline Wait WaitForSeconds(float seconds) { return Wait({WaitKind::Seconds, seconds, {}}); }
[[nodiscard]] inline Wait WaitForSecondsRealtime(float seconds) {
    return Wait({WaitKind::RealtimeSeconds, seconds, {}});
}

// Holds a predicate by reference when given an lvalue, by value otherwise.
template <class F>
class [[nodiscard]] PredicateWait {
public:
    PredicateWait(WaitKind kind, F&& predicate) : kind_(kind), predicate_(std::forward<F>(predicate)) {}

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromise::Handle routine) noexcept {
        auto* target = const_cast<std::remove_cvref_t<F>*>(std::addressof(predicate_));
        routine.promise().wait = {kind_, 0.0, {target, &Test}};
    }
    void await_resume() const noexcept {}

private:
    static bool Test(void* target) { return static_cast<bool>((*static_cast<std::remove_reference_t<F>*>(target))()); }

    WaitKind kind_;
    F predicate_;
};

template <class F>
requires std::predicate<F&>
[[nodiscard]] PredicateWait<F> WaitUntil(F&& predicate) { return {WaitKind::Until, std::forward<F>(predicate)}; }

template <class F>
requires std::predicate<F&>
[[nodiscard]] PredicateWait<F> WaitWhile(F&& predicate) { return {WaitKind::While, std::forward<F>(predicate)}; }

}  // namespace engine
