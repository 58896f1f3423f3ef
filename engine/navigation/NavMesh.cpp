/*
 * Answers point and path queries on a built mesh through Detour. Both public queries first snap
 * their points to polygons with Nearest(); CalculatePath() then searches a polygon corridor and
 * lets StraightPath() pull it into corners. The query object, the corner and polygon buffers and
 * the remembered answers are shared by these calls, so calls must not overlap.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshImpl.h"

namespace engine {

// Looks for an earlier answer with exactly the same point and extents before asking Detour. Misses
// are remembered too, as ref 0; `nearest` is written only when a polygon was found.
dtPolyRef NavMesh::Impl::Nearest(const Vec3& point, const float* halfExtents, Vec3& nearest) const {
    const std::array<float, 3> extents{halfExtents[0], halfExtents[1], halfExtents[2]};
    for (const NearestAnswer& a : nearestAnswers) {
        if (a.point == point && a.extents == extents) {
            if (a.ref) nearest = a.nearest;
            return a.ref;
        }
    }
    NearestAnswer answer{point, extents, 0, Vec3(0.0f)};
    float p[3];
    if (dtStatusFailed(query->findNearestPoly(Dt(point), halfExtents, &filter, &answer.ref, p))) answer.ref = 0;
    // The search can succeed without finding a polygon, and p then holds nothing usable, so the
    // ref decides.
    if (answer.ref) answer.nearest = nearest = FromDt(p);
    nearestAnswers[1] = nearestAnswers[0];
    nearestAnswers[0] = answer;
    return answer.ref;
}

// Returns the summed length of the corner segments and appends the corners to `out` if given,
// without emptying it. Corners (0,0,0), (3,0,0), (3,0,4) give 7. An empty corridor or a failed
// search gives 0.
float NavMesh::Impl::StraightPath(const float* start, const float* end, const dtPolyRef* path, int count,
                                  NavMeshPath* out) const {
    int n = 0;
    if (count <= 0 || dtStatusFailed(query->findStraightPath(start, end, path, count, corners.data(), nullptr, nullptr,
                                                             &n, kMaxPathPolys)))
        return 0.0f;
    float length = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vec3 c = FromDt(&corners[std::size_t(i) * 3]);
        if (i > 0) length += Distance(FromDt(&corners[std::size_t(i - 1) * 3]), c);
        if (out) out->corners.push_back(c);
    }
    return length;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
NavMesh::~NavMesh() = default;

const NavMeshBuildSettings& NavMesh::Settings() const { return impl_->settings; }
int NavMesh::PolygonCount() const { return impl_->polygons; }

bool NavMesh::SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) const {
    hit = {};
    // Written as a negation so that NaN is refused as well.
    if (!(maxDistance > 0.0f)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    Vec3 nearest;
    if (!impl_->Nearest(point, extents, nearest)) return false;
    const float distance = Distance(point, nearest);
    // The search covers a box, the promise is a radius: with maxDistance 2, an offset of (1.5, 0,
    // 1.5) lies in the box but is 2.12 away.
    if (distance > maxDistance) return false;
    hit = {nearest, distance, true};
    return true;
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) const {
    path.Clear();
    Vec3 start, end;
    const dtPolyRef startRef = impl_->Nearest(from, kSearchExtents, start);
    const dtPolyRef endRef = impl_->Nearest(to, kSearchExtents, end);
    if (!startRef || !endRef) return false;
    int count = 0;
    const dtStatus status = impl_->query->findPath(startRef, endRef, Dt(start), Dt(end), &impl_->filter,
                                                   impl_->polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // When the goal is out of reach, or the corridor does not fit the buffer, findPath still
    // succeeds but stops at another polygon.
    const bool partial = impl_->polys[std::size_t(count - 1)] != endRef;
    if (partial) {
        // The closest reachable point: on the last polygon, nearest to the destination.
        const Vec3 wanted = end;
        // Overwrites end, which is why the wanted point was copied first.
        impl_->query->closestPointOnPoly(impl_->polys[std::size_t(count - 1)], Dt(wanted), &end.x, nullptr);
    }
    impl_->StraightPath(Dt(start), Dt(end), impl_->polys.data(), count, &path);
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

}  // namespace engine
