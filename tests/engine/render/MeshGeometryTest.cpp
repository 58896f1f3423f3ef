/*
 * Checks the geometry of the built-in shapes and the conversion of mesh data from outside into
 * drawable geometry. For the shapes it works out each triangle's facing from the order of its
 * vertices. For mesh data it starts from one valid triangle, converts it, and then breaks a fresh
 * one in a different way for each case. A refused mesh must return false and explain itself in the
 * error string.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshGeometry.h"

namespace {

using engine::PrimitiveType;
using engine::Vec3;

// Back faces are culled, so a triangle turned the wrong way is a hole in the shape.
TEST(MeshGeometry, EveryTriangleOfTheSolidPrimitivesFacesOutwards) {
    for (PrimitiveType type :
         {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        SCOPED_TRACE(int(type));
        const engine::MeshGeometry g = engine::BuildPrimitive(type);
        ASSERT_FALSE(g.indices.empty());
        // Every three indices make one triangle.
        for (std::size_t i = 0; i < g.indices.size(); i += 3) {
            const Vec3 a = g.vertices[g.indices[i]].position, b = g.vertices[g.indices[i + 1]].position,
                       c = g.vertices[g.indices[i + 2]].position;
            // The cross product follows the order of the vertices, so swapping two of them turns
            // it round.
            const Vec3 face = glm::cross(b - a, c - a);
            if (glm::length(face) < 1e-7f) continue;  // the poles' slivers
            // These solids are convex, so the way from the bounds' centre to the middle of a
            // triangle leads outwards, and a correct face agrees with it.
            ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - g.boundsCenter), 0.0f) << "triangle " << i / 3;
        }
        EXPECT_GT(g.boundsRadius, 0.49f);
    }
    const engine::MeshGeometry plane = engine::BuildPrimitive(PrimitiveType::Plane);
    // A plane has no inside to compare with, so its first triangle is checked against +Y instead.
    const Vec3 up = glm::cross(plane.vertices[plane.indices[1]].position - plane.vertices[plane.indices[0]].position,
                               plane.vertices[plane.indices[2]].position - plane.vertices[plane.indices[0]].position);
    EXPECT_GT(up.y, 0.0f) << "the plane faces up";
    EXPECT_TRUE(engine::BuildPrimitive(PrimitiveType::None).indices.empty());
}

void Triangle(engine::MeshData& d) {
    d.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    d.indices = {0, 1, 2};
}

TEST(MeshGeometry, MeshDataIsCheckedAndMissingNormalsAreComputed) {
    engine::MeshData good;
    Triangle(good);
    engine::MeshGeometry g;
    std::string error;
    ASSERT_TRUE(engine::BuildMeshGeometry(good, g, error)) << error;
    // With b - a = (0, 1, 0) and c - a = (1, 0, 0) the cross product is (0, 0, -1).
    EXPECT_NEAR(g.vertices[0].normal.z, -1.0f, 1e-5f) << "clockwise seen from -Z faces -Z";
    // No colours were given, so each vertex takes the default one.
    EXPECT_EQ(g.vertices[2].color, engine::Color{});

    // Each case names a change that spoils the triangle and a part of the expected message. Most
    // parts hold the offending number, so the message must tell which value was wrong.
    const struct {
        const char* name;
        void (*spoil)(engine::MeshData&);
        const char* message;
    } bad[] = {
        {"no positions", [](engine::MeshData& d) { d.positions.clear(); }, "no positions"},
        {"index out of range", [](engine::MeshData& d) { d.indices[1] = 3; }, "indices[1] = 3 is outside 0 ... 2"},
        {"negative index", [](engine::MeshData& d) { d.indices[2] = -1; }, "indices[2] = -1"},
        {"partial triangle", [](engine::MeshData& d) { d.indices.push_back(0); }, "4 indices"},
        {"normals for some",
         [](engine::MeshData& d) {
             d.normals = {{0, 0, 1}};
         },
         "1 normals for 3 positions"},
        {"uvs for some",
         [](engine::MeshData& d) {
             d.uvs = {{0, 0}, {1, 1}};
         },
         "2 uvs"},
    };
    for (const auto& b : bad) {
        engine::MeshData d;
        // A new valid triangle for each case, so that only one thing is wrong at a time.
        Triangle(d);
        b.spoil(d);
        std::string why;
        EXPECT_FALSE(engine::BuildMeshGeometry(d, g, why)) << b.name;
        EXPECT_NE(why.find(b.message), std::string::npos) << b.name << ": " << why;
    }
}

}  // namespace
