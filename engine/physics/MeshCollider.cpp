/*
 * Keeps a triangle mesh in local units and answers point, bounds and triangle requests about it in
 * world space. Each request reads the transform afresh and takes local corners through ToWorld, so
 * no world-space copy can go stale. SetMesh raises a version number that Shape() hands out, which
 * marks a new mesh without comparing the vectors.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>

#include "engine/content/Reflect.h"
#include "engine/physics/Geometry.h"

namespace engine {

using physics_detail::Pose;
using physics_detail::WorldPose;

namespace {

// Scale comes first, then rotation, then translation.
Vec3 ToWorld(const Pose& pose, const Vec3& local) { return pose.position + pose.rotation * (pose.scale * local); }

}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ++version_;
    ShapeChanged();
}

Vec3 MeshCollider::ClosestPoint(const Vec3& position) const {
    // The query point itself is the answer when no triangle is usable.
    Vec3 best = position;
    float bestDistance = std::numeric_limits<float>::infinity();
    const Pose pose = WorldPose(*transform());
    ForEachTriangle([&](const Vec3& a, const Vec3& b, const Vec3& c) {
        const Vec3 p =
            physics_detail::ClosestPointOnTriangle(position, ToWorld(pose, a), ToWorld(pose, b), ToWorld(pose, c));
        if (const float d = glm::dot(p - position, p - position); d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    });
    return best;
}

Bounds MeshCollider::Bounds() const {
    const Pose pose = WorldPose(*transform());
    // Without this, the infinite starting corners below would reach FromMinMax.
    if (vertices_.empty()) return {pose.position, Vec3(0.0f)};
    Vec3 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
    for (const Vec3& v : vertices_) {
        const Vec3 w = ToWorld(pose, v);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return engine::Bounds::FromMinMax(lo, hi);
}

void MeshCollider::AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    const Pose pose = WorldPose(*transform());
    ForEachTriangle([&](const Vec3& a, const Vec3& b, const Vec3& c) {
        // Corners are not shared: with 6 vertices already in the list, a triangle gets indices 6,
        // 7 and 8.
        const int base = int(vertices.size());
        vertices.insert(vertices.end(), {ToWorld(pose, a), ToWorld(pose, b), ToWorld(pose, c)});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    });
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.version = version_;
    return s;
}

void MeshCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("vertices", vertices_);
    r.Field("triangles", triangles_);
}

}  // namespace engine
