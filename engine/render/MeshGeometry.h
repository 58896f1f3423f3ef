#pragma once
// Triangle meshes on the CPU side: the built-in primitives and the checked
// form of mesh data assets, ready to upload.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // (0, 0) is the top left of the image
    Color color;
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, clockwise seen from the front
    Vec3 boundsCenter{0.0f};
    float boundsRadius = 0.0f;
};

[[nodiscard]] MeshGeometry BuildPrimitive(PrimitiveType type);
// False with the reason when the data breaks the rules of MeshData.
[[nodiscard]] bool BuildMeshGeometry(const MeshData& data, MeshGeometry& out, std::string& error);

}  // namespace engine
