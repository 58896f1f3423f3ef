#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A static triangle mesh in its object's local units: `triangles` holds three
// indices into `vertices` per triangle. On a Rigidbody it follows the body but
// takes no part in the body's dynamics. Triangles with an index out of range
// are skipped (and reported) when the world builds the mesh.
class MeshCollider final : public Collider {
public:
    [[nodiscard]] const std::vector<Vec3>& Vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& Triangles() const { return triangles_; }
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    // Calls visit(a, b, c) with the local corners of every triangle whose
    // indices are in range; returns how many triangles were skipped.
    template <class Visit>
    int ForEachTriangle(Visit&& visit) const;

    [[nodiscard]] Vec3 ClosestPoint(const Vec3& position) const override;
    [[nodiscard]] engine::Bounds Bounds() const override;
    void AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

    [[nodiscard]] ColliderShape Shape() const override;
    void Reflect(Reflector& r) override;

private:
    std::vector<Vec3> vertices_;
    std::vector<int> triangles_;
    int version_ = 0;
};

template <class Visit>
int MeshCollider::ForEachTriangle(Visit&& visit) const {
    int skipped = int(triangles_.size() % 3 != 0);
    const auto inRange = [n = vertices_.size()](int i) { return i >= 0 && std::size_t(i) < n; };
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (!inRange(a) || !inRange(b) || !inRange(c)) {
            ++skipped;
            continue;
        }
        visit(vertices_[std::size_t(a)], vertices_[std::size_t(b)], vertices_[std::size_t(c)]);
    }
    return skipped;
}

}  // namespace engine
