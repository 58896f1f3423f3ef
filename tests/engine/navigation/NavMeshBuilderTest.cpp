/*
 * Builds navigation meshes from small hand-made triangle geometry and checks where they are
 * walkable, how paths run over them and which input is refused. Most tests fill a TriangleSoup,
 * pass it to the local Build helper and query the mesh with SamplePosition or CalculatePath. The
 * refusal test calls NavMeshBuilder::Build directly, because there a missing mesh is the expected
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "TriangleSoup.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace {

using engine::NavMeshBuilder;
using engine::NavMeshBuildSettings;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using nav_fixture::TriangleSoup;

// Uses EXPECT because gtest's ASSERT macros only compile in functions that return void. After a
// reported failure the returned pointer is therefore null.
std::unique_ptr<engine::NavMesh> Build(const TriangleSoup& soup, const NavMeshBuildSettings& settings = {}) {
    std::string error;
    auto mesh = NavMeshBuilder::Build(soup, settings, &error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

TEST(NavMeshBuilder, FloorIsWalkableUpToTheAgentRadiusFromItsEdges) {
    const auto mesh = Build(TriangleSoup().Floor(-10, -10, 10, 10));
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->PolygonCount(), 0);
    NavMeshHit hit;
    // Above the floor: the point right below it.
    ASSERT_TRUE(mesh->SamplePosition({2, 0.3f, 3}, 1.0f, hit));
    EXPECT_NEAR(hit.position.x, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.0f, 1e-3f);  // on the floor, not a cell above it
    EXPECT_NEAR(hit.position.z, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 0.3f, 1e-3f);
    // Beyond the edge: the mesh stops about the agent radius inside it.
    ASSERT_TRUE(mesh->SamplePosition({12, 0, 0}, 3.0f, hit));
    EXPECT_NEAR(hit.position.x, 9.5f, 0.2f);
    EXPECT_NEAR(hit.distance, 12.0f - hit.position.x, 1e-3f);
    // Out of reach: nothing, and the hit is cleared.
    EXPECT_FALSE(mesh->SamplePosition({12, 0, 0}, 2.0f, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(mesh->SamplePosition({0, 5, 0}, 4.0f, hit));
    // A range of zero finds nothing, even for a point lying on the floor.
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 0.0f, hit));
}

TEST(NavMeshBuilder, EitherWindingIsWalkable) {
    TriangleSoup soup;
    soup.Floor(-5, -5, 5, 5);
    // Exchanging the last two indices of both triangles turns 0, 1, 2, 0, 2, 3 into 0, 2, 1, 0, 3,
    // 2, which makes their normals point down instead of up.
    std::swap(soup.indices[1], soup.indices[2]);
    std::swap(soup.indices[4], soup.indices[5]);
    const auto mesh = Build(soup);
    ASSERT_TRUE(mesh);
    NavMeshHit hit;
    EXPECT_TRUE(mesh->SamplePosition({0, 0, 0}, 0.5f, hit));
}

TEST(NavMeshBuilder, ObstaclesAreWalkedAroundAndStepsUpToTheClimbAreWalkedOver) {
    TriangleSoup soup;
    soup.Floor(-10, -10, 10, 10).Box({0, 0, 0}, {4, 1.5f, 12});  // a wall across the middle
    soup.Box({0, 0, 8}, {4, 0.3f, 3});                           // a low step beyond its end
    const auto mesh = Build(soup);
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-6, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_GT(path.corners.size(), 2u);
    // The straight line is 12 m. The wall ends at z = 6 and z = -6, so a detour takes at least 7.2
    // + 4 + 7.2 = 18.4 m, and a limit of 14 tells the two apart.
    EXPECT_GT(path.Length(), 14.0f);  // around the wall, not through it
    EXPECT_NEAR(path.corners.back().x, 6.0f, 1e-3f);
    // The top of the step is part of the floor's mesh; the top of the wall is an island.
    ASSERT_TRUE(mesh->CalculatePath({-6, 0, 8}, {0, 0.3f, 8}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_TRUE(mesh->CalculatePath({-6, 0, 0}, {0, 1.5f, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
}

TEST(NavMeshBuilder, FloorInsideASolidIsNotWalkable) {
    TriangleSoup soup;
    soup.Floor(-10, -10, 10, 10).Box({0, 0, 0}, {6, 3, 6});
    NavMeshHit hit;
    // The box spans -3 to 3 in x and z, so within 1 m of its centre neither the floor around it
    // nor its top at y = 3 can be found by mistake.
    EXPECT_FALSE(Build(soup)->SamplePosition({0, 0, 0}, 1.0f, hit));
    soup.solids.clear();  // the same faces as mere surfaces enclose an island of floor
    EXPECT_TRUE(Build(soup)->SamplePosition({0, 0, 0}, 1.0f, hit));
}

TEST(NavMeshBuilder, PathToAnIslandIsPartialAndEndsAtTheClosestReachablePoint) {
    TriangleSoup soup;
    soup.Floor(-10, -5, 0, 5).Floor(3, -5, 8, 5);  // a 3 m gap
    const auto mesh = Build(soup);
    ASSERT_TRUE(mesh);
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-8, 0, 1}, {6, 0, 1}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    EXPECT_NEAR(path.corners.back().x, -0.5f, 0.2f);
    EXPECT_NEAR(path.corners.back().z, 1.0f, 0.31f);
    // This target lies 32 m past the second floor, with no mesh near it. Unlike the partial case
    // the call returns false, and the corners of the previous path must be gone.
    EXPECT_FALSE(mesh->CalculatePath({-8, 0, 1}, {40, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshBuilder, BadInputAndSettingsAreRejectedWithTheReason) {
    const TriangleSoup floor = TriangleSoup().Floor(-5, -5, 5, 5);
    NavMeshBuildSettings noCells;
    noCells.cellSize = 0.0f;
    NavMeshBuildSettings vertical;
    vertical.agentMaxSlope = 90.0f;
    const TriangleSoup wall = [] {
        TriangleSoup s;
        s.vertices = {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}};
        s.indices = {0, 1, 2, 0, 2, 3};
        return s;
    }();
    // Copies the good floor and applies one change, so each case made with it differs in one
    // respect. The floor has 4 vertices and 2 triangles: index 9 points past the vertices, and a
    // solid of 2 triangles starting at triangle 1 runs past the last one.
    auto with = [&floor](auto change) {
        TriangleSoup g = floor;
        change(g);
        return g;
    };
    struct Case {
        const char* name;
        TriangleSoup geometry;
        NavMeshBuildSettings settings;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, {}, "no triangles"},
        {"partial triangle", with([](TriangleSoup& g) { g.indices.pop_back(); }), {}, "whole triangles"},
        {"index out of range", with([](TriangleSoup& g) { g.indices[2] = 9; }), {}, "outside"},
        {"non-finite vertex", with([](TriangleSoup& g) { g.vertices[1].z = NAN; }), {}, "not finite"},
        {"solid out of range",
         with([](TriangleSoup& g) {
             g.solids.push_back({1, 2});
         }),
         {},
         "solid"},
        {"cell size", floor, noCells, "cellSize"},
        {"slope", floor, vertical, "agentMaxSlope"},
        {"only a wall", wall, {}, "nothing is walkable"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(NavMeshBuilder::Build(c.geometry, c.settings, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
