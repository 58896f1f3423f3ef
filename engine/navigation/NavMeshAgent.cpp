/*
 * The agent component holds tuning values and passes requests on to the NavigationSystem, which
 * does the planning and moving. OnEnable() registers the agent and OnDisable() removes it. As a
 * friend, the service keeps the agent's path state in its private fields, and some getters here
 * read those directly. Without a service pointer, requests return false or do nothing.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Api.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

// Only the tuning values are listed; stopped_ and the state kept by the service are not.
void NavMeshAgent::Reflect(Reflector& r) {
    r.Field("speed", speed_);
    r.Field("angularSpeed", angularSpeed_);
    r.Field("acceleration", acceleration_);
    r.Field("stoppingDistance", stoppingDistance_);
    r.Field("radius", radius_);
    r.Field("height", height_);
    r.Field("baseOffset", baseOffset_);
    r.Field("updateRotation", updateRotation_);
    r.Field("avoidance", avoidance_);
}

void NavMeshAgent::OnEnable() { Rt().Get<NavigationSystem>().Add(*this); }

void NavMeshAgent::OnDisable() {
    if (system_) system_->Remove(*this);
}

bool NavMeshAgent::SetDestination(const Vec3& target) { return system_ && system_->SetDestination(*this, target); }

// Falling back to the object's own position means a caller without a destination sees a distance
// of zero to it.
Vec3 NavMeshAgent::Destination() const { return hasDestination_ ? target_ : transform()->Position(); }

void NavMeshAgent::ResetPath() {
    if (system_) system_->ResetPath(*this);
}

bool NavMeshAgent::Warp(const Vec3& position) { return system_ && system_->Warp(*this, position); }

bool NavMeshAgent::IsOnNavMesh() const { return system_ && system_->IsOnNavMesh(*this); }
bool NavMeshAgent::HasPath() const { return hasPath_; }
bool NavMeshAgent::PathPending() const { return system_ && system_->PathPending(*this); }
NavMeshPathStatus NavMeshAgent::PathStatus() const { return status_; }

float NavMeshAgent::RemainingDistance() const {
    // Infinity keeps an arrival test such as RemainingDistance() < 1 from passing while there is
    // no service.
    return system_ ? system_->RemainingDistance(*this) : std::numeric_limits<float>::infinity();
}

bool NavMeshAgent::RemainingDistanceBelow(float metres) const {
    // False matches RemainingDistance(), since infinity is below no limit.
    return system_ ? system_->RemainingDistanceBelow(*this, metres) : false;
}

Vec3 NavMeshAgent::Velocity() const { return system_ ? system_->Velocity(*this) : Vec3(0.0f); }

void NavMeshAgent::Velocity(const Vec3& velocity) {
    if (system_) system_->Velocity(*this, velocity);
}

// Negative speeds become 0. Unlike the setters below, this only stores the value and does not call
// ParametersChanged().
void NavMeshAgent::Speed(float metresPerSecond) { speed_ = metresPerSecond < 0.0f ? 0.0f : metresPerSecond; }

void NavMeshAgent::Acceleration(float metresPerSecondSquared) {
    acceleration_ = metresPerSecondSquared < 0.0f ? 0.0f : metresPerSecondSquared;
    ParametersChanged();
}

void NavMeshAgent::Radius(float metres) {
    radius_ = metres < 0.0f ? 0.0f : metres;
    ParametersChanged();
}

void NavMeshAgent::Height(float metres) {
    height_ = metres;
    ParametersChanged();
}

void NavMeshAgent::Avoidance(ObstacleAvoidance quality) {
    avoidance_ = quality;
    ParametersChanged();
}

// Setters call this after storing, because ApplyParameters() receives the agent itself and not the
// changed value.
void NavMeshAgent::ParametersChanged() {
    if (system_) system_->ApplyParameters(*this);
}

}  // namespace engine
