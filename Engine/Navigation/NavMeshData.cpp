/*
 * Turns triangle meshes into one packed Detour tile. The sources are first merged into a single
 * vertex and index list, which Recast then samples into cells, filters, splits into regions,
 * outlines and covers with polygons and fitted heights. Each stage reads the results of earlier
 * ones, so their order is fixed. A stage that fails or finds nothing walkable ends the bake early
 * with data that carries its settings but no tile, which callers recognise by `IsEmpty`.
 */
#include "Engine/Navigation/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Object.h"

namespace engine {

namespace {

// Makes a library's free function the deleter of a `unique_ptr`, so that every early return from a
// bake releases the Recast structures built so far.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* value) const { Free(value); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

struct Soup {
    std::vector<float> vertices;
    std::vector<int> triangles;
};

Soup Gather(std::span<const NavMeshSource> sources) {
    Soup soup;
    for (const NavMeshSource& source : sources) {
        if (!source.mesh) continue;
        // Corners count from the start of their own mesh, so they are shifted by the vertices
        // already gathered: after a mesh of 4 vertices, corner 0 of the next becomes 4.
        const int first = static_cast<int>(soup.vertices.size() / 3);
        for (const Vector3& position : source.mesh->positions) {
            const Vector3 placed = source.matrix.TransformPoint(position);
            soup.vertices.insert(soup.vertices.end(), {placed.x, placed.y, placed.z});
        }
        const auto count = static_cast<int>(source.mesh->positions.size());
        const std::vector<int>& corners = source.mesh->triangles;
        // One or two corners left over after the last whole triangle are ignored.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            if (corners[i] >= count || corners[i + 1] >= count || corners[i + 2] >= count) {
                throw std::out_of_range("a triangle of a navigation source points past its vertices");
            }
            soup.triangles.insert(soup.triangles.end(),
                                  {first + corners[i], first + corners[i + 1], first + corners[i + 2]});
        }
    }
    return soup;
}

void Collect(const Object& object, const Matrix& toRoot, const std::function<const Mesh*(const Object&)>& meshOf,
             std::vector<NavMeshSource>& sources) {
    // Returning here also skips the children, which is what leaves out the whole subtree. Only own
    // flags are asked, so a hidden ancestor of the root does not matter.
    if (!object.IsActiveSelf()) return;
    // World placement is taken back into the root's space: with an unrotated, unscaled root at x =
    // 10, a child at x = 12 is baked at x = 2. The mesh pointer is only borrowed and must stay
    // valid until the bake ends.
    if (const Mesh* mesh = meshOf(object)) sources.push_back({mesh, toRoot * object.WorldMatrix()});
    for (const Ref<Object>& child : object.Children()) Collect(*child, toRoot, meshOf, sources);
}

}  // namespace

std::shared_ptr<const NavMeshData> NavMeshData::Bake(const Object& root,
                                                     const std::function<const Mesh*(const Object&)>& meshOf,
                                                     const NavMeshBakeSettings& settings) {
    std::vector<NavMeshSource> sources;
    Collect(root, root.WorldMatrix().Inverse(), meshOf, sources);
    return Bake(sources, settings);
}

std::shared_ptr<const NavMeshData> NavMeshData::Bake(std::span<const NavMeshSource> sources,
                                                     const NavMeshBakeSettings& settings) {
    // The constructor is private, which `std::make_shared` could not reach.
    std::shared_ptr<NavMeshData> data(new NavMeshData);
    data->settings_ = settings;

    const Soup soup = Gather(sources);
    const int vertexCount = static_cast<int>(soup.vertices.size() / 3);
    const int triangleCount = static_cast<int>(soup.triangles.size() / 3);
    if (triangleCount == 0) {
        Log::Warning("Navigation data baked from no triangles is empty");
        return data;
    }

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Recast wants whole cells, and each rounding errs towards the stricter side: head room up,
    // climb down, radius up. The default settings give 20 cells of head room, 4 of climb and 3 of
    // radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    // The small subtraction absorbs float error: 0.5 / (1/6) should be 3, and a quotient a hair
    // above that would otherwise round up to 4.
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs - 1e-4f));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // From square metres to a count of cells: 2 square metres at a cell size of 0.5 are 8 cells.
    // The merge limit below is in cells too, so its size on the ground changes with the cell size.
    config.minRegionArea = static_cast<int>(settings.minIslandArea / (config.cs * config.cs));
    config.mergeRegionArea = 20 * 20;
    // Detour refuses a tile whose polygons may have more corners than this.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(soup.vertices.data(), vertexCount, config.bmin, config.bmax);
    // Room above the highest face, so that a flat floor still gets a layer of cells.
    config.bmax[1] += settings.agentHeight;
    // `config.height` counts cells along z, not upwards.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    // Gives back the same empty data that the caller would get for unwalkable geometry; only the
    // log tells the two apart.
    const auto fail = [&](const char* stage) {
        Log::Error("Navigation bake failed while ", stage);
        return data;
    };

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        return fail("sampling the geometry");
    }
    // Zero means not walkable. The marking below changes only triangles that face up and are not
    // too steep; the rest are still rasterized and so still block the way.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, soup.vertices.data(), vertexCount,
                            soup.triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, soup.vertices.data(), vertexCount, soup.triangles.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb)) {
        return fail("sampling the geometry");
    }
    // This filter can make spans walkable again, so it has to run before the ledge filter, whose
    // verdict it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    // The order within the condition matters: erosion shrinks the area by the agent's radius, the
    // distance field measures what is left, and the regions grow from that field.
    if (!open || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *open) || !rcBuildDistanceField(&context, *open) ||
        !rcBuildRegions(&context, *open, 0, config.minRegionArea, config.mergeRegionArea)) {
        return fail("finding regions");
    }
    // The compact field holds its own copy of the open space, so the larger grid can go before the
    // remaining stages allocate. `open` itself is still needed for fitting the heights.
    solid.reset();

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *open, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return fail("tracing outlines");
    }
    Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return fail("making polygons");
    }
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *open, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return fail("fitting heights");
    }

    if (polygons->npolys == 0) {
        Log::Warning("Navigation data baked from ", triangleCount, " triangles has no walkable area");
        return data;
    }
    // Vertex indices are 16 bits wide and 0xffff marks an unused corner, so that many vertices
    // cannot be addressed.
    if (polygons->npolys > NavMesh::kMaxPolygonsPerPiece || polygons->nverts >= 0xffff) {
        Log::Error("Navigation data of ", polygons->npolys, " polygons is too large for one piece; bake it in parts");
        return data;
    }
    // Detour's query filter accepts only polygons that share a flag bit with its mask; with no bit
    // set, none could be walked on.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = 1;
    // The sampled surface lies on top of the cells, one cell above a face that is level with a cell boundary, and
    // the fitted heights one cell above that: lower both so that a flat floor stays where it was modelled.
    polygons->bmin[1] -= config.ch;
    // Polygon vertices are cell counts above `bmin`, so shifting that moved them all, whereas
    // detail vertices are absolute heights and are shifted singly. With cells 0.1 high, the
    // polygons sink by 0.1 and the details by 0.2.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= 2 * config.ch;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = false;

    unsigned char* tile = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &tile, &size)) return fail("packing the tile");
    // Detour allocated the buffer, so it is copied and then released with Detour's own function.
    data->tile_.assign(tile, tile + size);
    dtFree(tile);

    // Set only once the tile is stored, so `IsEmpty` stays true on every earlier return.
    data->polygonCount_ = polygons->npolys;
    for (int i = 0; i < detail->nverts; ++i) {
        const float* vertex = &detail->verts[i * 3];
        // Uses the lowered heights, so the extent agrees with the packed surface.
        data->extent_.Include(Vector3{vertex[0], vertex[1], vertex[2]});
    }
    return data;
}

}  // namespace engine
