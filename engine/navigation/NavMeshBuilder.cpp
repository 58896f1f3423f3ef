// Builds a single-tile mesh: the triangles are rasterized into height columns
// (solids filled), spans an agent cannot stand on are filtered, the walkable
// area is shrunk by the agent radius and cut into regions (watershed), traced
// into polygons with a height detail mesh, settled back onto the source
// surfaces and packed for the path finder.
#include "engine/navigation/NavMeshBuilder.h"

#include <fmt/format.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/navigation/NavMeshImpl.h"

namespace engine {

namespace {

// Build passes the address of the first vertex's x on as one long run of x, y, z floats. Padding
// in Vec3 would shift every vertex after the first.
static_assert(sizeof(Vec3) == 3 * sizeof(float), "vertices are handed to the builder as packed floats");

// Size of the node pool each path search works in. A search that uses it up ends with the best
// path found so far.
constexpr int kQueryNodes = 2048;
// The count is in cells, so the area it stands for grows with cellSize: at 0.3 m, 400 * 0.09 = 36
// square metres.
constexpr int kMergeRegionCells = 400;  // regions smaller than this merge into a neighbour

// Keeps the last error the build steps report.
class BuildContext final : public rcContext {
public:
    // Logging has to stay on for doLog to be called; only the timers are turned off.
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string lastError;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        // The text is copied, since it has to outlast the call. A later error replaces an earlier
        // one, and warnings and progress messages are ignored.
        if (category == RC_LOG_ERROR) lastError.assign(msg, std::size_t(len));
    }
};

// Recast objects must go back through Recast's own free functions. With the function as a template
// argument the deleter has no state, and every early return in Build still frees what was
// allocated.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Returns the reason for a refusal, or an empty string when the settings pass. The tests are
// written as "not in range" because each comparison with NaN is false, so a NaN is refused too.
std::string CheckSettings(const NavMeshBuildSettings& s) {
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) return "cellSize and cellHeight must be above 0";
    if (!(s.agentHeight > 0.0f) || !(s.agentRadius >= 0.0f) || !(s.agentClimb >= 0.0f))
        return "agentHeight must be above 0, agentRadius and agentClimb at least 0";
    // At 90 degrees the cosine in MarkWalkable would be about 0, and vertical walls would count as
    // floor.
    if (!(s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f)) return "agentMaxSlope must be in [0, 90)";
    if (!(s.minRegionArea >= 0.0f) || !(s.maxEdgeLength >= 0.0f) || !(s.maxEdgeError > 0.0f))
        return "minRegionArea and maxEdgeLength must be at least 0, maxEdgeError above 0";
    return {};
}

// Returns an empty string when the geometry can be used. The code after it relies on this: Corner
// indexes without checks, and Build takes the first vertex, which must exist once there is an
// index and all of them are in range.
std::string CheckInput(const NavMeshGeometry& g) {
    if (g.indices.empty()) return "no triangles";
    if (g.indices.size() % 3 != 0) return fmt::format("{} indices do not make whole triangles", g.indices.size());
    for (const int i : g.indices)
        if (i < 0 || std::size_t(i) >= g.vertices.size())
            return fmt::format("index {} is outside the {} vertices", i, g.vertices.size());
    // Vertices that no triangle uses are tested as well, because the bounds, and with them the
    // grid size, are taken over all vertices.
    for (const Vec3& v : g.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not finite";
    // The count is subtracted from the total, not added to the start, so huge values cannot
    // overflow. Of 12 triangles, a solid 4+8 passes (4 <= 12 - 8) and 5+8 does not.
    for (const NavMeshGeometry::Solid& solid : g.solids)
        if (solid.firstTriangle < 0 || solid.triangleCount < 0 ||
            solid.firstTriangle > g.TriangleCount() - solid.triangleCount)
            return fmt::format("solid of triangles {}+{} is outside the {} triangles", solid.firstTriangle,
                               solid.triangleCount, g.TriangleCount());
    return {};
}

const Vec3& Corner(const NavMeshGeometry& g, int triangle, int k) {
    return g.vertices[std::size_t(g.indices[std::size_t(triangle) * 3 + std::size_t(k)])];
}

// Height of the triangle's plane at (x, z) when the point lies over the triangle.
bool HeightOver(const Vec3& a, const Vec3& b, const Vec3& c, float x, float z, float& h) {
    // The tolerance is a share of the triangle's edges, not a length. It lets a point on an edge
    // shared by two triangles count as over them despite rounding.
    constexpr float kEdge = 1e-4f;
    const float e0x = b.x - a.x, e0z = b.z - a.z, e1x = c.x - a.x, e1z = c.z - a.z, px = x - a.x, pz = z - a.z;
    // Twice the signed area of the triangle seen from above. Its sign cancels in the divisions
    // below, so either winding works; a vertical triangle gives about 0 and has no single height,
    // so it is refused.
    const float den = e0x * e1z - e1x * e0z;
    if (std::abs(den) < 1e-12f) return false;
    // u and v are the weights of b and c. With a, b, c at (0,0), (4,0), (0,4) and the point at
    // (1,2), den is 16, u = 4/16 = 0.25 and v = 8/16 = 0.5. Heights 0, 2 and 1 then give h = 0.5 +
    // 0.5 = 1.
    const float u = (px * e1z - e1x * pz) / den;
    const float v = (e0x * pz - px * e0z) / den;
    if (u < -kEdge || v < -kEdge || u + v > 1.0f + kEdge) return false;
    h = a.y + u * (b.y - a.y) + v * (c.y - a.y);
    return true;
}

// Rasterizing gives only a volume's surfaces, with open space between its
// bottom and its top: fill each solid's columns from the one to the other.
bool FillSolids(rcContext& ctx, const NavMeshGeometry& g, const rcConfig& cfg, rcHeightfield& hf) {
    for (const NavMeshGeometry::Solid& solid : g.solids) {
        Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        const int end = solid.firstTriangle + solid.triangleCount;
        for (int t = solid.firstTriangle; t < end; ++t)
            for (int k = 0; k < 3; ++k) {
                lo = glm::min(lo, Corner(g, t, k));
                hi = glm::max(hi, Corner(g, t, k));
            }
        // Cells whose centres lie inside the volume's box; the cells its sides
        // cut are covered by the sides themselves.
        auto first = [&](float v, int axis) {
            // Cell i has its centre at (i + 0.5) * cs, hence the half. With 0.3 m cells, a box
            // from 1.0 to 2.0 m past bmin gives ceil(2.83) = 3 and, in last, floor(6.17) = 6, with
            // centres at 1.05 and 1.95 m.
            return std::max(0, int(std::ceil((v - cfg.bmin[axis]) / cfg.cs - 0.5f)));
        };
        auto last = [&](float v, int axis, int count) {
            return std::min(count - 1, int(std::floor((v - cfg.bmin[axis]) / cfg.cs - 0.5f)));
        };
        for (int z = first(lo.z, 2); z <= last(hi.z, 2, cfg.height); ++z)
            for (int x = first(lo.x, 0); x <= last(hi.x, 0, cfg.width); ++x) {
                const float cx = cfg.bmin[0] + (float(x) + 0.5f) * cfg.cs;
                const float cz = cfg.bmin[2] + (float(z) + 0.5f) * cfg.cs;
                float bottom = std::numeric_limits<float>::max(), top = -bottom, h = 0.0f;
                // A vertical line enters a convex volume once and leaves it once, so the lowest
                // and highest hits are its bottom and top. A concave volume would have its gaps
                // filled as well.
                for (int t = solid.firstTriangle; t < end; ++t)
                    if (HeightOver(Corner(g, t, 0), Corner(g, t, 1), Corner(g, t, 2), cx, cz, h)) {
                        bottom = std::min(bottom, h);
                        top = std::max(top, h);
                    }
                // Without a hit, bottom is still above top. This happens in the corners of the box
                // around a sphere, for example.
                if (!(top > bottom)) continue;
                // The span is rounded outwards and kept at least one step high and within what a
                // span can store. With 0.2 m steps, a volume from 0.5 to 1.3 m above bmin fills
                // steps 2 to 7.
                const int smin =
                    std::clamp(int(std::floor((bottom - cfg.bmin[1]) / cfg.ch)), 0, RC_SPAN_MAX_HEIGHT - 1);
                const int smax = std::clamp(int(std::ceil((top - cfg.bmin[1]) / cfg.ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
                // The fill is unwalkable, but when spans merge, a walkable mark survives if the
                // two tops lie within walkableClimb. So the volume's own top stays walkable, while
                // a floor deep inside it loses its mark.
                if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                               RC_NULL_AREA, cfg.walkableClimb))
                    return false;
            }
    }
    return true;
}

// Walkable by slope alone, whichever way the triangle winds: geometry from
// colliders has no agreed winding, and faces that point down are under solid
// matter, which the clearance filter removes.
void MarkWalkable(const NavMeshGeometry& g, float maxSlope, std::vector<unsigned char>& areas) {
    // The upward share of a unit normal at the steepest allowed slope: 0.707 for 45 degrees, so a
    // 50 degree face with 0.643 fails. The test below scales this by the normal's length instead
    // of dividing, and triangles without area are marked unwalkable.
    const float minUp = std::cos(glm::radians(maxSlope));
    areas.resize(std::size_t(g.TriangleCount()));
    for (int t = 0; t < g.TriangleCount(); ++t) {
        const Vec3& a = Corner(g, t, 0);
        const Vec3 n = glm::cross(Corner(g, t, 1) - a, Corner(g, t, 2) - a);
        const float length = glm::length(n);
        areas[std::size_t(t)] = length > 0.0f && std::abs(n.y) >= minUp * length ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }
}

// The walkable source triangles, bucketed on a flat grid, to put the mesh back
// onto them: sampling leaves every mesh point up to one cell height above the
// surface it stands for.
class SurfaceHeights {
public:
    // Only a reference to the geometry is kept, so it must outlive this object; the areas are read
    // during construction alone.
    SurfaceHeights(const NavMeshGeometry& g, const std::vector<unsigned char>& areas, const float* bmin,
                   const float* bmax)
        : g_(g), x0_(bmin[0]), z0_(bmin[2]) {
        // Both axes share one bucket size, grown for large levels to limit the table: 512 m across
        // gives 4 m buckets and 129 columns.
        bucket_ = std::max({kMinBucket, (bmax[0] - bmin[0]) / kMaxBuckets, (bmax[2] - bmin[2]) / kMaxBuckets});
        columns_ = int((bmax[0] - bmin[0]) / bucket_) + 1;
        rows_ = int((bmax[2] - bmin[2]) / bucket_) + 1;
        // Two passes: count per bucket, then fill (compressed rows).
        starts_.assign(std::size_t(columns_ * rows_) + 1, 0);
        // Counts go one slot past their bucket, so the running sum turns them into start offsets:
        // counts 2, 0, 3 become 0, 2, 2, 5. Both passes must visit the same triangles and buckets,
        // or the second would write outside its ranges.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
                triangles_.resize(std::size_t(starts_.back()));
                // Separate write positions, because advancing starts_ itself would destroy the
                // ranges Settle reads.
                fill_.assign(starts_.begin(), starts_.end() - 1);
            }
            for (int t = 0; t < g.TriangleCount(); ++t) {
                if (areas[std::size_t(t)] != RC_WALKABLE_AREA) continue;
                const Vec3 &a = Corner(g, t, 0), &b = Corner(g, t, 1), &c = Corner(g, t, 2);
                // A triangle is listed in every bucket its flat bounding box touches, so Settle
                // needs to search only the one bucket its point is in.
                const int cx0 = Column(std::min({a.x, b.x, c.x})), cx1 = Column(std::max({a.x, b.x, c.x}));
                const int rz0 = Row(std::min({a.z, b.z, c.z})), rz1 = Row(std::max({a.z, b.z, c.z}));
                for (int r = rz0; r <= rz1; ++r)
                    for (int col = cx0; col <= cx1; ++col) {
                        const std::size_t cell = std::size_t(r) * std::size_t(columns_) + std::size_t(col);
                        if (pass == 0)
                            ++starts_[cell + 1];
                        else
                            triangles_[std::size_t(fill_[cell]++)] = t;
                    }
            }
        }
    }

    // Puts each point on the highest walkable surface between `drop` below it
    // and a hair above; points with none there stay.
    void Settle(float* xyz, int count, float drop) const {
        for (int i = 0; i < count; ++i) {
            float* p = xyz + std::size_t(i) * 3;
            const std::size_t cell = std::size_t(Row(p[2])) * std::size_t(columns_) + std::size_t(Column(p[0]));
            float best = -std::numeric_limits<float>::infinity();
            for (int k = starts_[cell]; k < starts_[cell + 1]; ++k) {
                const int t = triangles_[std::size_t(k)];
                float h = 0.0f;
                // The lower limit keeps a point from falling through to a storey below when its
                // own surface is not found.
                if (HeightOver(Corner(g_, t, 0), Corner(g_, t, 1), Corner(g_, t, 2), p[0], p[2], h) &&
                    h <= p[1] + kAbove && h >= p[1] - drop)
                    best = std::max(best, h);
            }
            if (best > -std::numeric_limits<float>::infinity()) p[1] = best;
        }
    }

private:
    static constexpr float kMinBucket = 2.0f;
    static constexpr float kMaxBuckets = 128.0f;
    static constexpr float kAbove = 0.01f;

    // Clamping sends points on or past the border to the outermost bucket, so the index stays
    // valid.
    int Column(float x) const { return std::clamp(int((x - x0_) / bucket_), 0, columns_ - 1); }
    int Row(float z) const { return std::clamp(int((z - z0_) / bucket_), 0, rows_ - 1); }

    const NavMeshGeometry& g_;
    float x0_, z0_, bucket_ = kMinBucket;
    int columns_ = 1, rows_ = 1;
    std::vector<int> starts_, fill_, triangles_;
};

}  // namespace

// Checks the input, runs the Recast steps, each on the result of the one before, then hands the
// packed data to Detour. Any failure returns null with a reason; on success `error` is left
// untouched.
std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                               std::string* error) {
    auto fail = [error](std::string reason) -> std::unique_ptr<NavMesh> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (std::string bad = CheckSettings(settings); !bad.empty()) return fail(std::move(bad));
    if (std::string bad = CheckInput(geometry); !bad.empty()) return fail(std::move(bad));

    const float* verts = &geometry.vertices.front().x;
    const int vertexCount = int(geometry.vertices.size());

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Both roundings are on the strict side: headroom goes up and the step goes down. With 0.2 m
    // steps, a height of 1.7 m needs 9 of them and a climb of 0.5 m allows 2.
    cfg.walkableHeight = int(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(settings.agentClimb / cfg.ch));
    // To the nearest whole cell: rounding up would add up to a cell to every wall's
    // margin on top of the cell the wall itself covers, and close doorways.
    cfg.walkableRadius = int(std::lround(settings.agentRadius / cfg.cs));
    // A result of 0 lifts the limit, and border edges are then not split by length.
    cfg.maxEdgeLen = int(settings.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = settings.maxEdgeError;
    // An area needs the squared cell size: 2 square metres at 0.3 m are 22 cells.
    cfg.minRegionArea = int(settings.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = kMergeRegionCells;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, vertexCount, cfg.bmin, cfg.bmax);
    // A cell of margin on each side: flat geometry (a lone wall) would otherwise
    // give a grid without rows, which the rasterizer does not survive.
    for (const int axis : {0, 2}) {
        cfg.bmin[axis] -= cfg.cs;
        cfg.bmax[axis] += cfg.cs;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    BuildContext ctx;
    // Some failures, such as a null allocation, log nothing, so the step's name alone is reported
    // then.
    auto stepFailed = [&](const char* step) {
        return fail(ctx.lastError.empty() ? fmt::format("{} failed", step)
                                          : fmt::format("{}: {}", step, ctx.lastError));
    };

    std::vector<unsigned char> areas;
    MarkWalkable(geometry, settings.agentMaxSlope, areas);
    Heightfield heightfield(rcAllocHeightfield());
    if (!heightfield ||
        !rcCreateHeightfield(&ctx, *heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return stepFailed("heightfield");
    if (!rcRasterizeTriangles(&ctx, verts, vertexCount, geometry.indices.data(), areas.data(), geometry.TriangleCount(),
                              *heightfield, cfg.walkableClimb) ||
        !FillSolids(ctx, geometry, cfg, *heightfield))
        return stepFailed("rasterizing");
    // This filter adds walkable spans, such as kerbs within climbing height, and the next two take
    // spans away at ledges and under low ceilings. Run later, it could bring back spans they had
    // removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *heightfield);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *heightfield);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *heightfield, *compact))
        return stepFailed("compact heightfield");
    // The compact form holds all that the later steps need, so the larger structure is released
    // early to lower peak memory.
    heightfield.reset();
    // Shrinking comes before the distance field and the regions, since both are worked out from
    // the area that is left.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return stepFailed("erosion");
    if (!rcBuildDistanceField(&ctx, *compact)) return stepFailed("distance field");
    // The border size is 0 because a single tile has no neighbours to join.
    if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return stepFailed("regions");

    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return stepFailed("contours");
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return stepFailed("polygons");
    // Recast does not treat an empty result as an error, so it is caught here, before packing
    // would fail with a less useful reason.
    if (polys->npolys == 0) return fail("nothing is walkable");
    // Polygons store vertex indices in 16 bits, with 0xffff reserved to mean no vertex.
    if (polys->nverts >= 0xffff)
        return fail(fmt::format("{} vertices are more than one mesh holds; raise cellSize", polys->nverts));
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return stepFailed("detail mesh");
    // The detail mesh has just read its heights from the compact field, so this is the earliest it
    // can go.
    compact.reset();
    contours.reset();

    const SurfaceHeights surface(geometry, areas, cfg.bmin, cfg.bmax);
    // One cell height is the most that sampling lifts a point; the extra centimetre covers
    // rounding.
    const float drop = cfg.ch + 0.01f;
    // Only the detail vertices can be settled here, as they are floats in world space. The polygon
    // corners are still whole grid steps and have to wait until Detour has unpacked them.
    surface.Settle(detail->verts, detail->nverts, drop);
    // Detour's default filter passes only polygons with a flag set.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in metres, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("packing the mesh failed");

    auto impl = std::make_unique<NavMesh::Impl>();
    impl->mesh.reset(dtAllocNavMesh());
    // With this flag the mesh owns the buffer once init succeeds and frees it itself. Until then
    // it belongs to this function, which is why the failure branch frees it.
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("loading the mesh failed");
    }
    // The cast selects the public const overload of getTile. The tile's vertex pointer still
    // allows writing, so the corners are changed in place inside the mesh's buffer.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*impl->mesh).getTile(0);
    surface.Settle(tile->verts, tile->header->vertCount, drop);  // the polygon corners, stored apart
    impl->query.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh. Impl declares it after the mesh, so it is destroyed
    // first.
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), kQueryNodes)))
        return fail("the mesh query could not start");
    impl->filter.setIncludeFlags(kWalkableFlag);
    impl->settings = settings;
    impl->polygons = polys->npolys;
    return std::make_unique<NavMesh>(std::move(impl));
}

}  // namespace engine
