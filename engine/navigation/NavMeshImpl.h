#pragma once
// Private to engine/navigation: the Detour objects behind a NavMesh.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <memory>

#include "engine/navigation/NavMesh.h"

namespace engine {

// Longest corridor a query or an agent keeps, in polygons.
inline constexpr int kMaxPathPolys = 256;
// Where ends of paths and agents are looked for around a point: 2 m sideways,
// 4 m up or down, so a point at chest height or in mid-jump still finds its floor.
inline constexpr float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};
// Every polygon carries this flag; the query filter accepts it.
inline constexpr unsigned short kWalkableFlag = 1;

inline const float* Dt(const Vec3& v) { return &v.x; }
inline Vec3 FromDt(const float* p) { return {p[0], p[1], p[2]}; }

struct NavMesh::Impl {
    struct MeshFree {
        void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    };
    struct QueryFree {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    std::unique_ptr<dtNavMesh, MeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    dtQueryFilter filter;
    NavMeshBuildSettings settings;
    int polygons = 0;

    // Search buffers shared by the queries of this mesh (main thread only).
    mutable std::array<dtPolyRef, kMaxPathPolys> polys{};
    mutable std::array<float, std::size_t(kMaxPathPolys) * 3> corners{};
    struct NearestAnswer {
        Vec3 point{0.0f};
        std::array<float, 3> extents{-1.0f, -1.0f, -1.0f};  // never a real query's
        dtPolyRef ref = 0;
        Vec3 nearest{0.0f};
    };
    mutable std::array<NearestAnswer, 2> nearestAnswers{};  // the newest first

    // Nearest polygon within the box around `point`, 0 if none. A horde asks
    // this of one chased position again and again each frame, so the last
    // answers are kept (the mesh never changes under them).
    dtPolyRef Nearest(const Vec3& point, const float* halfExtents, Vec3& nearest) const;
    // Length of the straight path from `start` to `end` through `path`; with
    // `out`, its corners are stored there too.
    float StraightPath(const float* start, const float* end, const dtPolyRef* path, int count,
                       NavMeshPath* out = nullptr) const;
};

}  // namespace engine
