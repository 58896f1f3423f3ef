#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest axis of the object's world scale.
class SphereCollider final : public Collider {
public:
    [[nodiscard]] Vec3 Center() const { return center_; }
    void Center(const Vec3& center);
    [[nodiscard]] float Radius() const { return radius_; }
    void Radius(float radius);

    [[nodiscard]] ColliderShape Shape() const override;
    void Reflect(Reflector& r) override;

private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
