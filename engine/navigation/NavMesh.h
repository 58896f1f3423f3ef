#pragma once
#include <memory>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// A built navigation mesh with its query state. Made by NavMeshBuilder; the
// navigation service owns the one its agents walk on. Queries are for the main
// thread (they share one search buffer) and never allocate, except that
// CalculatePath grows the path's corner list when it is too small.
class NavMesh {
public:
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Nearest point of the mesh within `maxDistance` metres of `point`. A point
    // above a floor within the step height finds the floor right below it.
    bool SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) const;
    // Path between the mesh points nearest to `from` and `to` (each searched
    // within 2 m sideways and 4 m up or down). False, with an Invalid path, when
    // either end is off the mesh; a destination that cannot be reached gives a
    // Partial path to the closest reachable point.
    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const;

    [[nodiscard]] const NavMeshBuildSettings& Settings() const;
    [[nodiscard]] int PolygonCount() const;

    // The path finder's objects, for engine/navigation's own files.
    [[nodiscard]] Impl& Internals() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
