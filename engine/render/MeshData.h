#pragma once
#include <cstdint>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

// A static triangle mesh as a data asset:
//   {"type": "MeshData", "fields": {"positions": [[x, y, z], ...], "indices": [0, 1, 2, ...],
//    "normals": [...], "uvs": [[u, v], ...], "colors": ["#rrggbb", ...]}}
// Triangles are wound clockwise seen from their front. normals, uvs and colors
// are optional (empty: computed smooth normals, uv 0, white) and otherwise hold
// one entry per position. A mesh that breaks these rules is logged once and not drawn.
class MeshData final : public Object {
public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<engine::Color> colors;
    std::vector<int> indices;

    void Reflect(Reflector& r) override;
};

}  // namespace engine
