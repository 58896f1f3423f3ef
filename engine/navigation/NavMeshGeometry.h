#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// World-space level geometry to build a navigation mesh from.
struct NavMeshGeometry {
    // A run of triangles that closes a convex volume (a box, sphere or capsule).
    struct Solid {
        int firstTriangle = 0;
        int triangleCount = 0;
    };

    std::vector<Vec3> vertices;
    std::vector<int> indices;  // three vertex indices per triangle; either winding
    // Volumes that are solid all through: floor enclosed by one (inside a tall
    // crate standing on it) is not walkable. Other triangles are just surfaces.
    std::vector<Solid> solids;

    [[nodiscard]] int TriangleCount() const { return int(indices.size() / 3); }
    void Clear() {
        vertices.clear();
        indices.clear();
        solids.clear();
    }
};

}  // namespace engine
