#pragma once
// Runs the routines and delayed calls of one runtime. Each frame, after
// Time::BeginFrame and Update:
//   RunDueInvokes()     delayed calls that are due (InvokeQueue.h)
//   ResumeFrame()       routines waiting for seconds, the next frame or a condition
//   ResumeEndOfFrame()  routines waiting for the end of the frame
// Start runs a routine at once up to its first wait (Waits.h says when each
// wait resumes). A routine started during a pass is first resumed in a later
// one. Stop, StopAll and Clear are safe from anywhere, a routine included: they
// mark, and a stopped routine never resumes again. Its frame, innermost nested
// routine first, is destroyed at once when called between phases, otherwise
// when the running Start or pass returns. A routine that throws ends there and
// is reported to OnFailure. Steady frames allocate nothing.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/MemberKey.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Time.h"
#include "engine/routines/FailureHandler.h"
#include "engine/routines/InvokeQueue.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class Scheduler {
public:
    explicit Scheduler(const Time& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The handle of a routine that ended without waiting is already not running.
    RoutineHandle Start(ObjectId owner, Routine routine);
    // No-op for a null, finished or stopped routine's handle.
    void Stop(RoutineHandle handle);
    void StopAll(ObjectId owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;

    void Invoke(ObjectId owner, MemberKey member, std::function<void()> call, float delaySeconds) {
        invokes_.Add(owner, member, std::move(call), delaySeconds);
    }
    void CancelInvoke(ObjectId owner, MemberKey member) { invokes_.Cancel(owner, member); }
    void CancelInvokes(ObjectId owner) { invokes_.Cancel(owner); }
    [[nodiscard]] bool IsInvoking(ObjectId owner, MemberKey member) const { return invokes_.Contains(owner, member); }
    [[nodiscard]] bool IsInvoking(ObjectId owner) const { return invokes_.Contains(owner); }

    void RunDueInvokes() { invokes_.RunDue(onFailure_); }
    void ResumeFrame() { Resume(Phase::Frame); }
    void ResumeEndOfFrame() { Resume(Phase::EndOfFrame); }

    // Stops every routine and cancels every delayed call.
    void Clear();

    // Called when a routine or a delayed call throws.
    void OnFailure(FailureHandler handler) { onFailure_ = std::move(handler); }

private:
    enum class Phase : std::uint8_t { Frame, EndOfFrame };

    struct Wake {
        WaitKind kind = WaitKind::NextFrame;
        std::int64_t frame = 0;     // first frame it may resume in
        std::int64_t dueTicks = 0;  // Seconds and RealtimeSeconds only
        PredicateRef predicate;     // Until and While only
    };

    struct Slot {
        RoutinePromise::Handle root;  // null while the slot is free
        ObjectId owner;
        std::uint32_t generation = 1;
        bool running = false;  // false once finished or stopped, until ReapIfIdle frees the slot
        Wake wake;
    };

    [[nodiscard]] std::uint32_t AcquireSlot();
    void Resume(Phase phase);
    [[nodiscard]] bool IsDue(std::uint32_t index, Phase phase) const;
    void Drive(std::uint32_t index);
    void Arm(Wake& wake, const WaitRequest& request) const;
    void ReapIfIdle();

    const Time& time_;
    InvokeQueue invokes_;
    FailureHandler onFailure_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> running_;  // slots holding a frame, in start order
    std::vector<std::uint32_t> free_;
    int depth_ = 0;  // Starts and passes under way; frames are destroyed only at 0
};

}  // namespace engine
