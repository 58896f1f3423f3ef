#pragma once
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace engine {

// Built-in shapes, centred on the object: a cube of side 1, a sphere of
// diameter 1, a capsule and a cylinder 2 high and 1 wide standing on Y, a
// 10 x 10 plane facing up, a 1 x 1 quad facing -Z.
enum class PrimitiveType { None = 0, Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// Draws a mesh with a material at the object's transform, for every camera
// whose culling mask has the object's layer. A mesh data asset, when set, is
// drawn instead of the primitive. No material: plain white, lit.
class MeshRenderer final : public Component {
public:
    [[nodiscard]] PrimitiveType Mesh() const { return mesh_; }
    void Mesh(PrimitiveType mesh) { mesh_ = mesh; }
    [[nodiscard]] MeshData* CustomMesh() const { return meshData_.Get(); }
    void CustomMesh(MeshData* mesh) { meshData_ = mesh; }
    // The material asset, shared with every renderer that uses it.
    [[nodiscard]] Material* SharedMaterial() const { return material_.Get(); }
    void SharedMaterial(Material* material) { material_ = material; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    PrimitiveType mesh_ = PrimitiveType::Cube;
    Ref<MeshData> meshData_;
    Ref<Material> material_;
    int slot_ = -1;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::PrimitiveType> {
    static constexpr EnumName<engine::PrimitiveType> names[] = {
        {"None", engine::PrimitiveType::None},         {"Cube", engine::PrimitiveType::Cube},
        {"Sphere", engine::PrimitiveType::Sphere},     {"Capsule", engine::PrimitiveType::Capsule},
        {"Cylinder", engine::PrimitiveType::Cylinder}, {"Plane", engine::PrimitiveType::Plane},
        {"Quad", engine::PrimitiveType::Quad}};
};
