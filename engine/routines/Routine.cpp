// A parent owns the child it awaits through promise().child until the child
// ends; the Scheduler follows these links to resume the innermost routine.
#include "engine/routines/Routine.h"

#include <cassert>
#include <utility>

namespace engine {

Routine RoutinePromise::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

void ChildAwaiter::await_suspend(RoutinePromise::Handle parent) const noexcept {
    child_.promise().parent = parent;
    parent.promise().child = child_;
}

void ChildAwaiter::await_resume() const {
    RoutinePromise& child = child_.promise();
    child.parent.promise().child = {};
    const std::exception_ptr error = std::move(child.error);
    child_.destroy();
    if (error) std::rethrow_exception(error);
}

Routine::Routine(Routine&& other) noexcept : handle_(other.Release()) {}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

ChildAwaiter Routine::operator co_await() && noexcept {
    assert(handle_ && "awaiting a moved-from Routine");
    return ChildAwaiter(Release());
}

RoutinePromise::Handle Routine::Release() noexcept { return std::exchange(handle_, {}); }

}  // namespace engine
