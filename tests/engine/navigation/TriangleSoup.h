#pragma once
// Level geometry as raw triangles, shared by the navigation tests and benchmarks.
#include "engine/navigation/NavMeshGeometry.h"

namespace nav_fixture {

struct TriangleSoup : engine::NavMeshGeometry {
    // A flat rectangle at height y, from (x0, z0) to (x1, z1).
    TriangleSoup& Floor(float x0, float z0, float x1, float z1, float y = 0.0f) {
        const int base = int(vertices.size());
        for (const engine::Vec3& v : {engine::Vec3(x0, y, z0), {x0, y, z1}, {x1, y, z1}, {x1, y, z0}})
            vertices.push_back(v);
        for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        return *this;
    }
    // A solid box resting on its bottom face.
    TriangleSoup& Box(const engine::Vec3& bottomCenter, const engine::Vec3& size) {
        const int base = int(vertices.size());
        solids.push_back({TriangleCount(), 12});
        const engine::Vec3 lo = bottomCenter - engine::Vec3(size.x, 0.0f, size.z) * 0.5f;
        const engine::Vec3 hi = lo + size;
        for (int i = 0; i < 8; ++i) vertices.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        static constexpr int kFaces[12][3] = {{0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2},
                                              {1, 3, 7}, {1, 7, 5}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
        for (const auto& face : kFaces)
            for (const int i : face) indices.push_back(base + i);
        return *this;
    }
};

// A square arena `size` metres wide centred on the origin, with a grid of
// `perSide` x `perSide` crates (2 x 2 x 1.5 m) spread over it.
inline TriangleSoup Arena(float size, int perSide) {
    TriangleSoup soup;
    const float h = size * 0.5f;
    soup.Floor(-h, -h, h, h);
    const float spacing = size / float(perSide + 1);
    for (int i = 1; i <= perSide; ++i)
        for (int j = 1; j <= perSide; ++j)
            soup.Box({-h + spacing * float(i), 0.0f, -h + spacing * float(j)}, {2.0f, 1.5f, 2.0f});
    return soup;
}

}  // namespace nav_fixture
