/*
 * Connects a component to the runtime that its scene object belongs to. State changes are stored
 * here and then reported, while routines and delayed calls go to the runtime's routine service
 * under this component's id. Every path goes through the owning object, so the component must be
 * attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

void Component::Enabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the runtime is told, so IsActiveAndEnabled already gives the new answer during
    // that call.
    enabled_ = enabled;
    gameObject_->runtime_.OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_->ActiveInHierarchy(); }

const std::string& Component::Tag() const { return gameObject_->Tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// The defaults mark the component as not wanting the call, so the runtime
// stops making it: most components have no per-frame work.
void Component::Update() { wantsUpdate_ = false; }
// An override that calls this base version clears the flag as well.
void Component::LateUpdate() { wantsLateUpdate_ = false; }

RoutineHandle Component::StartRoutine(Routine routine) {
    Runtime& rt = gameObject_->runtime_;
    if (!gameObject_->ActiveInHierarchy()) {
        rt.Log().Write(LogLevel::Warning, fmt::format("routine not started: \"{}\" is inactive", gameObject_->Name()));
        // The routine is dropped unstarted and the caller gets a default handle.
        return {};
    }
    return rt.Routines().Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { gameObject_->runtime_.Routines().Stop(handle); }

void Component::StopAllRoutines() { gameObject_->runtime_.Routines().StopAll(Id()); }

bool Component::IsRunning(RoutineHandle handle) const { return gameObject_->runtime_.Routines().IsRunning(handle); }

void Component::InvokeCall(MemberKey key, std::function<void()> call, float delay) {
    // Id and key together name the pending call; cancelling or querying it must use the same pair.
    gameObject_->runtime_.Routines().Invoke(Id(), key, std::move(call), delay);
}

void Component::CancelInvokeCall(MemberKey key) { gameObject_->runtime_.Routines().CancelInvoke(Id(), key); }

void Component::CancelInvoke() { gameObject_->runtime_.Routines().CancelInvokes(Id()); }

bool Component::IsInvokingCall(MemberKey key) const { return gameObject_->runtime_.Routines().IsInvoking(Id(), key); }

}  // namespace engine
