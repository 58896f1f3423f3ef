#pragma once
#include <limits>

#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavigationSystem;

// How hard an agent steers around the agents near it; better costs more.
enum class ObstacleAvoidance { None, Low, Medium, High };
template <>
struct EnumNames<ObstacleAvoidance> {
    static constexpr EnumName<ObstacleAvoidance> names[] = {{"None", ObstacleAvoidance::None},
                                                            {"Low", ObstacleAvoidance::Low},
                                                            {"Medium", ObstacleAvoidance::Medium},
                                                            {"High", ObstacleAvoidance::High}};
};

// Walks its object over the navigation mesh. While enabled it stands on the
// mesh (placed at the nearest mesh point within 2 m sideways and 4 m up or down
// of its object when it is enabled, or when a new mesh is built), and after
// every frame's Update its object stands on the agent's point on the mesh;
// with UpdateRotation the body also turns towards where it walks. Moving the
// object from code while enabled slides the agent along the mesh towards the
// new point; use Warp to teleport. Disabling takes it off the mesh and forgets
// its destination. Without a mesh (a scene without NavMeshSurface) an enabled
// agent is simply not on the mesh: every request fails and nothing moves.
//
// A path is planned when the destination is set; a far one may take a few frames
// (PathPending). Moving the destination a little re-shapes the current path at
// no cost, so a chaser may set it every frame.
class NavMeshAgent final : public Component {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // The destination is the mesh point nearest to `target`. False, changing
    // nothing, when the agent is not on the mesh or no mesh point is near target.
    bool SetDestination(const Vec3& target);
    // The mesh point last accepted by SetDestination; the object's position
    // when there is none.
    [[nodiscard]] Vec3 Destination() const;
    // Forgets the destination and the path; the agent slows to a halt.
    void ResetPath();
    // Teleports to the mesh point nearest to `position`, keeping the destination
    // and dropping the velocity. False, moving nothing, when the agent is
    // disabled or no mesh point is near.
    bool Warp(const Vec3& position);

    [[nodiscard]] bool IsOnNavMesh() const;
    // A path (complete or partial) is being followed or has been walked to its
    // end; while a new one is pending, the earlier one still counts.
    [[nodiscard]] bool HasPath() const;
    // A path for the latest destination is still being planned. (The crowd's
    // own re-planning of a path it follows does not count.)
    [[nodiscard]] bool PathPending() const;
    // Of the path being followed; Invalid when there is none or planning failed.
    [[nodiscard]] NavMeshPathStatus PathStatus() const;
    // Metres along the path from the agent to its end (the destination, or the
    // closest reachable point of a partial path). Infinity while there is no
    // path or it is pending. The agent comes to rest once this is within its
    // stopping distance (5 cm when that is 0), and stays there.
    [[nodiscard]] float RemainingDistance() const;
    // RemainingDistance() < metres, without walking the path when the
    // straight line to its end is already longer.
    [[nodiscard]] bool RemainingDistanceBelow(float metres) const;

    // World velocity in metres per second. Setting it (for example to zero to
    // halt at once) replaces the current velocity; steering resumes from there.
    [[nodiscard]] Vec3 Velocity() const;
    void Velocity(const Vec3& velocity);

    // A stopped agent keeps its path and slows to a halt with its acceleration.
    [[nodiscard]] bool IsStopped() const { return stopped_; }
    void IsStopped(bool stopped) { stopped_ = stopped; }

    // Top speed in m/s; the agent brakes so that it comes to rest at the
    // stopping distance (metres before the end of its path).
    [[nodiscard]] float Speed() const { return speed_; }
    void Speed(float metresPerSecond);
    [[nodiscard]] float Acceleration() const { return acceleration_; }
    void Acceleration(float metresPerSecondSquared);
    [[nodiscard]] float StoppingDistance() const { return stoppingDistance_; }
    void StoppingDistance(float metres) { stoppingDistance_ = metres < 0.0f ? 0.0f : metres; }
    // Degrees per second at which the body turns towards its movement.
    [[nodiscard]] float AngularSpeed() const { return angularSpeed_; }
    void AngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    [[nodiscard]] bool UpdateRotation() const { return updateRotation_; }
    void UpdateRotation(bool update) { updateRotation_ = update; }

    // Height of the object's origin above the agent's point on the mesh, for
    // objects whose origin is not at their feet (a capsule's middle).
    [[nodiscard]] float BaseOffset() const { return baseOffset_; }
    void BaseOffset(float metres) { baseOffset_ = metres; }

    // Size used to keep agents apart; the mesh itself is built for its own size.
    [[nodiscard]] float Radius() const { return radius_; }
    void Radius(float metres);
    [[nodiscard]] float Height() const { return height_; }
    void Height(float metres);
    [[nodiscard]] ObstacleAvoidance Avoidance() const { return avoidance_; }
    void Avoidance(ObstacleAvoidance quality);

private:
    friend class NavigationSystem;
    void ParametersChanged();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.4f;
    float height_ = 1.8f;
    float baseOffset_ = 0.0f;
    bool updateRotation_ = true;
    ObstacleAvoidance avoidance_ = ObstacleAvoidance::Medium;
    bool stopped_ = false;

    // Kept by the navigation service while the agent is enabled.
    NavigationSystem* system_ = nullptr;
    int listIndex_ = -1;        // in the service's agent list
    int slot_ = -1;             // in the crowd; -1 while not on the mesh
    Vec3 lastPosition_{0.0f};   // where the service last put the object
    Vec3 target_{0.0f};         // accepted destination, on the mesh
    Vec3 plannedTarget_{0.0f};  // where the last full planning aimed
    bool hasDestination_ = false;
    bool retarget_ = false;  // destination waits for the current planning to end
    bool planning_ = false;  // our request is being planned (not the crowd's own re-planning)
    bool hasPath_ = false;
    bool arrived_ = false;
    float speedCap_ = std::numeric_limits<float>::infinity();  // braking limit for the next step
    NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
    mutable float remaining_ = 0.0f;
    mutable bool remainingKnown_ = false;
};

}  // namespace engine
