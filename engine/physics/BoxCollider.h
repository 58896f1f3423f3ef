#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (local units) centred on `center` of its object.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] Vec3 Center() const { return center_; }
    void Center(const Vec3& center);
    [[nodiscard]] Vec3 Size() const { return size_; }
    void Size(const Vec3& size);

    [[nodiscard]] ColliderShape Shape() const override;
    void Reflect(Reflector& r) override;

private:
    Vec3 center_{0.0f};
    Vec3 size_{1.0f};
};

}  // namespace engine
