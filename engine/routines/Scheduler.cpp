// Routines live in generation-counted slots; running_ keeps start order, which
// is the order of each pass. Frames are destroyed only when no Start or pass
// is under way (depth_ == 0), so no routine is ever destroyed while it runs.
#include "engine/routines/Scheduler.h"

#include <utility>

#include "engine/routines/Ticks.h"

namespace engine {

namespace {

RoutinePromise::Handle Innermost(RoutinePromise::Handle routine) {
    while (routine.promise().child) routine = routine.promise().child;
    return routine;
}

// Destroys a routine and the routines it awaits, innermost first: a child may
// hold references into its parent's frame.
void DestroyNested(RoutinePromise::Handle root) {
    for (auto routine = Innermost(root); routine;) {
        const auto parent = routine.promise().parent;
        routine.destroy();
        routine = parent;
    }
}

std::uint32_t NextGeneration(std::uint32_t generation) { return ++generation == 0 ? 1 : generation; }

}  // namespace

Scheduler::Scheduler(const Time& time) : time_(time), invokes_(time) {}

Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::Start(ObjectId owner, Routine routine) {
    const auto root = routine.Release();
    if (!root) return {};
    const std::uint32_t index = AcquireSlot();
    Slot& slot = slots_[index];
    slot.root = root;
    slot.owner = owner;
    slot.running = true;
    running_.push_back(index);
    const RoutineHandle handle{index, slot.generation};

    ++depth_;
    Drive(index);
    --depth_;
    ReapIfIdle();
    return handle;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    slots_[handle.index].running = false;
    ReapIfIdle();
}

void Scheduler::StopAll(ObjectId owner) {
    for (const std::uint32_t index : running_) {
        if (slots_[index].owner == owner) slots_[index].running = false;
    }
    ReapIfIdle();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return handle.index < slots_.size() && slots_[handle.index].generation == handle.generation &&
           slots_[handle.index].running;
}

void Scheduler::Clear() {
    for (const std::uint32_t index : running_) slots_[index].running = false;
    invokes_.Clear();
    ReapIfIdle();
}

std::uint32_t Scheduler::AcquireSlot() {
    if (free_.empty()) {
        slots_.emplace_back();
        return std::uint32_t(slots_.size() - 1);
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
}

void Scheduler::Resume(Phase phase) {
    ++depth_;
    // One visit per routine and pass, so a wait begun during the pass is not
    // met in it; routines started during the pass are appended past `count`.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = running_[i];
        // A predicate may have stopped its own routine.
        if (IsDue(index, phase) && slots_[index].running) Drive(index);
    }
    --depth_;
    ReapIfIdle();
}

bool Scheduler::IsDue(std::uint32_t index, Phase phase) const {
    const Slot& slot = slots_[index];
    const Wake& wake = slot.wake;
    const Phase wakePhase = wake.kind == WaitKind::EndOfFrame ? Phase::EndOfFrame : Phase::Frame;
    if (!slot.running || wakePhase != phase || time_.FrameCount() < wake.frame) return false;
    switch (wake.kind) {
        case WaitKind::Seconds:
            return ToTicks(time_.SecondsPrecise()) >= wake.dueTicks;
        case WaitKind::RealtimeSeconds:
            return ToTicks(time_.UnscaledSecondsPrecise()) >= wake.dueTicks;
        case WaitKind::Until:
            return wake.predicate();
        case WaitKind::While:
            return !wake.predicate();
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
            break;
    }
    return true;
}

void Scheduler::Drive(std::uint32_t index) {
    auto routine = Innermost(slots_[index].root);
    for (;;) {
        routine.resume();
        Slot& slot = slots_[index];  // the routine may have started others and moved slots_
        if (!slot.running) return;   // it stopped itself, its owner or everything
        RoutinePromise& promise = routine.promise();
        if (routine.done()) {
            if (promise.parent) {
                routine = promise.parent;  // continues in the same pass
                continue;
            }
            slot.running = false;
            if (promise.error && onFailure_) onFailure_(slot.owner, promise.error);
            return;
        }
        if (promise.child) {
            routine = promise.child;  // a nested routine starts at once
            continue;
        }
        Arm(slot.wake, promise.wait);
        return;
    }
}

void Scheduler::Arm(Wake& wake, const WaitRequest& request) const {
    const std::int64_t frame = time_.FrameCount();
    wake.kind = request.kind;
    wake.frame = frame + 1;
    wake.predicate = request.predicate;
    switch (request.kind) {
        case WaitKind::EndOfFrame:
            wake.frame = frame;  // this frame's end pass, unless it is the one under way
            break;
        case WaitKind::Seconds:
            wake.dueTicks = ToTicks(time_.SecondsPrecise() + request.seconds);
            break;
        case WaitKind::RealtimeSeconds:
            wake.dueTicks = ToTicks(time_.UnscaledSecondsPrecise() + request.seconds);
            break;
        case WaitKind::NextFrame:
        case WaitKind::Until:
        case WaitKind::While:
            break;
    }
}

void Scheduler::ReapIfIdle() {
    if (depth_ != 0) return;
    ++depth_;  // destructors of routine locals may start or stop routines
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        const std::uint32_t index = running_[i];
        if (slots_[index].running) {
            running_[kept++] = index;
            continue;
        }
        DestroyNested(std::exchange(slots_[index].root, {}));
        slots_[index].generation = NextGeneration(slots_[index].generation);
        free_.push_back(index);  // only now: its entry in running_ is gone
    }
    running_.resize(kept);
    --depth_;
}

}  // namespace engine
