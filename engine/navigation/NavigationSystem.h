#pragma once
// The navigation service: the navigation mesh of the running scene, and the
// crowd that walks every enabled NavMeshAgent over it.
//
// A scene's mesh is built when the scene has been loaded (or, for the scene
// running when the service is first used, at once), from the static geometry
// under its NavMeshSurface components; a scene without one has no mesh.
// Agents move after Update and routines, with the scaled frame time, so they
// stand still at time scale 0.
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class Runtime;
class NavMeshAgent;

class NavigationSystem final : public Subsystem {
public:
    explicit NavigationSystem(Runtime& runtime);
    ~NavigationSystem() override;

    void AfterUpdate(const Time& time) override;
    void OnSceneBuilt(Scene& scene) override;

    // Builds the mesh of `scene` from its NavMeshSurface components (with the
    // first one's settings) and puts it in place; a scene without one has none.
    // A build that fails is logged and leaves no mesh.
    void BuildNavMesh(Scene& scene);
    // Replaces the mesh (null: none). Enabled agents are placed on the new one
    // and keep their destinations.
    void SetNavMesh(std::unique_ptr<NavMesh> navMesh);
    [[nodiscard]] const NavMesh* CurrentNavMesh() const { return navMesh_.get(); }

    // As NavMesh's queries; false without a mesh.
    bool SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) const;
    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const;

private:
    friend class NavMeshAgent;
    struct Crowd;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool Place(NavMeshAgent& agent, const Vec3& position);
    void Unplace(NavMeshAgent& agent);
    void Rebuild(int capacity);
    void Plan(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vec3& target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vec3& position);
    [[nodiscard]] bool IsOnNavMesh(const NavMeshAgent& agent) const;
    [[nodiscard]] bool PathPending(const NavMeshAgent& agent) const;
    [[nodiscard]] float RemainingDistance(const NavMeshAgent& agent) const;
    [[nodiscard]] bool RemainingDistanceBelow(const NavMeshAgent& agent, float metres) const;
    [[nodiscard]] Vec3 Velocity(const NavMeshAgent& agent) const;
    void Velocity(NavMeshAgent& agent, const Vec3& velocity);
    void ApplyParameters(NavMeshAgent& agent);
    void BeforeStep(NavMeshAgent& agent);
    void AfterStep(NavMeshAgent& agent, float dt);

    Runtime& runtime_;
    std::unique_ptr<NavMesh> navMesh_;
    std::unique_ptr<Crowd> crowd_;       // null without a mesh
    std::vector<NavMeshAgent*> agents_;  // every enabled agent
};

}  // namespace engine
