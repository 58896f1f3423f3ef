#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis: `height` end to end (never less than the
// diameter), `radius` scaled by the larger of the two other axes' world scale.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] Vec3 Center() const { return center_; }
    void Center(const Vec3& center);
    [[nodiscard]] float Radius() const { return radius_; }
    void Radius(float radius);
    [[nodiscard]] float Height() const { return height_; }
    void Height(float height);
    // 0 = X, 1 = Y, 2 = Z.
    [[nodiscard]] int Direction() const { return direction_; }
    void Direction(int axis);

    [[nodiscard]] ColliderShape Shape() const override;
    void Reflect(Reflector& r) override;

private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
