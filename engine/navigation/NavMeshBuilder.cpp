/*
 * Turns triangles into a tiled navigation mesh in two stages. First each tile of a grid over the
 * bounds is voxelised with a border, filtered, eroded by the agent's radius and split into
 * compressed layers. Then, with the number of layers known, the tile cache and the mesh are sized,
 * the cache takes the layers and builds the mesh tiles from them. A failed step sets the error
 * text and returns null, and layers the cache does not own yet are freed.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavMeshData.h"

namespace engine {
namespace {

constexpr int kMaxObstacles = 256;
// Search nodes a query may use; a path search that runs out of them returns a partial path.
constexpr int kQueryNodes = 2048;

// One tile's compressed layers, waiting for the tile cache.
struct TileLayer {
    // No destructor frees this: it belongs to the list in Build until the tile cache takes it.
    unsigned char* data = nullptr;
    int size = 0;
};

// Frees what it holds unless released.
struct HeightfieldScope {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcHeightfieldLayerSet* lset = nullptr;
    ~HeightfieldScope() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeHeightfieldLayerSet(lset);
    }
};

// Voxelises one tile and appends its layers to out. On failure, layers already appended stay there
// for the caller to free. The indices in tris refer to the whole vertex array, and areas has one
// entry per triangle.
bool BuildTileLayers(rcContext& ctx, const NavMeshBuilder::Geometry& geo, const std::vector<int>& tris,
                     const std::vector<unsigned char>& areas, const rcConfig& cfg, int tx, int ty,
                     dtTileCacheCompressor* comp, std::vector<TileLayer>& out, std::string& error) {
    HeightfieldScope h;
    h.solid = rcAllocHeightfield();
    h.chf = rcAllocCompactHeightfield();
    h.lset = rcAllocHeightfieldLayerSet();
    if (!h.solid || !h.chf || !h.lset) {
        error = "out of memory";
        return false;
    }
    if (!rcCreateHeightfield(&ctx, *h.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "cannot make a heightfield";
        return false;
    }
    const int nv = static_cast<int>(geo.vertices.size() / 3);
    if (!tris.empty() &&
        !rcRasterizeTriangles(&ctx, geo.vertices.data(), nv, tris.data(), areas.data(),
                              static_cast<int>(tris.size() / 3), *h.solid, cfg.walkableClimb)) {
        error = "cannot rasterise the triangles";
        return false;
    }
    // This filter comes first because it makes low steps walkable again; run after the ledge
    // filter, it would undo part of that filter's work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *h.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *h.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *h.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *h.solid, *h.chf)) {
        error = "cannot compact the heightfield";
        return false;
    }
    if (geo.clip) {
        // Floors outside the bounds are no floors.
        const rcCompactHeightfield& chf = *h.chf;
        for (int y = 0; y < chf.height; ++y)
            for (int x = 0; x < chf.width; ++x) {
                const rcCompactCell& cell = chf.cells[x + y * chf.width];
                // Tests the centre of the cell. chf.bmin already includes the border: with bounds
                // starting at 0, a border of 1 and cells of 0.25, column 0 is at -0.875 and falls
                // outside.
                float wx = chf.bmin[0] + (static_cast<float>(x) + 0.5f) * chf.cs;
                float wz = chf.bmin[2] + (static_cast<float>(y) + 0.5f) * chf.cs;
                bool outside = wx < geo.bmin[0] || wx > geo.bmax[0] || wz < geo.bmin[2] || wz > geo.bmax[2];
                for (unsigned int i = cell.index, n = cell.index + cell.count; i < n; ++i) {
                    float top = chf.bmin[1] + static_cast<float>(chf.spans[i].y) * chf.ch;
                    if (outside || top < geo.bmin[1] || top > geo.bmax[1]) h.chf->areas[i] = RC_NULL_AREA;
                }
            }
    }
    // Comes after the clipping, so the mesh also keeps the agent's radius away from the clipped
    // edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *h.chf)) {
        error = "cannot erode the walkable area";
        return false;
    }
    if (!rcBuildHeightfieldLayers(&ctx, *h.chf, cfg.borderSize, cfg.walkableHeight, *h.lset)) {
        error = "cannot build the heightfield layers";
        return false;
    }
    // Floors above one another in the same tile, such as a bridge over ground, end in separate
    // layers, told apart by tlayer.
    for (int i = 0; i < h.lset->nlayers; ++i) {
        const rcHeightfieldLayer& layer = h.lset->layers[i];
        dtTileCacheLayerHeader header;
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // Fits a byte because a layer is at most tileSize cells wide, which Build clamps to 255.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        TileLayer t;
        if (dtStatusFailed(dtBuildTileCacheLayer(comp, &header, layer.heights, layer.areas, layer.cons, &t.data, &t.size))) {
            error = "cannot store a tile layer";
            return false;
        }
        out.push_back(t);
    }
    return true;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const Geometry& geo, const Settings& s, std::string& error) {
    auto data = std::make_unique<NavMeshData>();
    data->agentRadius = s.agentRadius;
    data->agentHeight = s.agentHeight;
    data->agentClimb = s.agentClimb;
    // Must come before the tile loop, which needs the compressor, and before the cache's init,
    // which takes all three parts.
    data->MakeCacheParts();

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so rounding errs on the strict side. With
    // the defaults, 2 / 0.0833 gives 25 cells, 0.4 / 0.0833 gives 4 and 0.5 / 0.1667 gives 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = std::clamp(s.tileSize, 16, 255);
    // Lets the filters and the erosion see geometry beyond the tile's edge, so that neighbouring
    // tiles agree there. A radius of 3 cells gives 6, and a 128-cell tile is voxelised 140 cells
    // wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    // The grid of tiles over the bounds.
    float bmin[3], bmax[3];
    dtVcopy(bmin, geo.bmin);
    dtVcopy(bmax, geo.bmax);
    data->bounds.SetMinMax(Vector3(bmin[0], bmin[1], bmin[2]), Vector3(bmax[0], bmax[1], bmax[2]));
    int gw = 0, gh = 0;
    rcCalcGridSize(bmin, bmax, cfg.cs, &gw, &gh);
    const int ts = cfg.tileSize;
    // Rounds up to whole tiles, at least one even for empty bounds. 50 units at 0.1667 are 300
    // cells, and (300 + 127) / 128 gives 3 tiles.
    const int tw = std::max(1, (gw + ts - 1) / ts);
    const int th = std::max(1, (gh + ts - 1) / ts);
    const float tcs = ts * cfg.cs;

    // Triangle areas: the slope leaves steep ones out; then each triangle goes to the tiles its
    // bounds (with the border) meet.
    const int nv = static_cast<int>(geo.vertices.size() / 3);
    const int nt = static_cast<int>(geo.triangles.size() / 3);
    std::vector<unsigned char> areas = geo.areas;
    areas.resize(static_cast<size_t>(nt), 0);
    rcContext ctx(false);
    // Sets steep or downward-facing triangles to 0. They still go into the tiles, since they
    // remain solid and can block the space above a floor.
    if (nt > 0) rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, geo.vertices.data(), nv, geo.triangles.data(), nt, areas.data());
    std::vector<std::vector<int>> tileTris(static_cast<size_t>(tw * th));
    std::vector<std::vector<unsigned char>> tileAreas(static_cast<size_t>(tw * th));
    const float border = cfg.borderSize * cfg.cs;
    for (int t = 0; t < nt; ++t) {
        const int* tri = &geo.triangles[static_cast<size_t>(t) * 3];
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &geo.vertices[static_cast<size_t>(tri[k]) * 3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // Widened by the border, a triangle near an edge lands in several tiles: x from 20 to 22
        // past the origin, border 1 and tile size 21.34 give tiles 0 and 1. For a triangle wholly
        // beyond the grid the clamps leave an empty range.
        int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - border - bmin[0]) / tcs)));
        int x1 = std::min(tw - 1, static_cast<int>(std::floor((hi[0] + border - bmin[0]) / tcs)));
        int y0 = std::max(0, static_cast<int>(std::floor((lo[1] - border - bmin[2]) / tcs)));
        int y1 = std::min(th - 1, static_cast<int>(std::floor((hi[1] + border - bmin[2]) / tcs)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                auto& list = tileTris[static_cast<size_t>(y * tw + x)];
                list.insert(list.end(), tri, tri + 3);
                tileAreas[static_cast<size_t>(y * tw + x)].push_back(areas[static_cast<size_t>(t)]);
            }
    }

    std::vector<TileLayer> layers;
    auto freeLayers = [&layers] {
        for (auto& l : layers) dtFree(l.data);
        layers.clear();
    };
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            rcConfig tcfg = cfg;
            tcfg.bmin[0] = bmin[0] + x * tcs - border;
            tcfg.bmin[1] = bmin[1];
            tcfg.bmin[2] = bmin[2] + y * tcs - border;
            tcfg.bmax[0] = bmin[0] + (x + 1) * tcs + border;
            tcfg.bmax[1] = bmax[1];
            tcfg.bmax[2] = bmin[2] + (y + 1) * tcs + border;
            size_t i = static_cast<size_t>(y * tw + x);
            if (tileTris[i].empty()) continue;
            if (!BuildTileLayers(ctx, geo, tileTris[i], tileAreas[i], tcfg, x, y, data->cacheCompressor(), layers, error)) {
                freeLayers();
                return nullptr;
            }
        }

    // The mesh and its tile cache, sized for the layers made.
    const int maxTiles = static_cast<int>(dtNextPow2(static_cast<unsigned int>(std::max<size_t>(layers.size(), 1))));
    const int tileBits = static_cast<int>(dtIlog2(static_cast<unsigned int>(maxTiles)));
    if (tileBits > 14) {
        freeLayers();
        error = "too many tiles (" + std::to_string(layers.size()) + "); use a larger tile size";
        return nullptr;
    }
    // A 32-bit polygon reference holds tile, polygon and a salt of at least 10 bits, which leaves
    // 22 for the first two. 100 layers give 128 tiles, 7 bits, and so 15 bits or 32768 polygons
    // per tile; at 14 tile bits 8 remain, or 256.
    const int polyBits = std::min(16, 22 - tileBits);

    dtTileCacheParams tcp{};
    // Must be the corner the tile grid started from, as tx and ty count from it. The agent sizes
    // below are in world units, not cells.
    dtVcopy(tcp.orig, bmin);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = ts;
    tcp.height = ts;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentClimb;
    tcp.maxSimplificationError = cfg.maxSimplificationError;
    tcp.maxTiles = maxTiles;
    tcp.maxObstacles = kMaxObstacles;
    data->cache = dtAllocTileCache();
    if (!data->cache ||
        dtStatusFailed(data->cache->init(&tcp, data->cacheAlloc(), data->cacheCompressor(), data->cacheProcess()))) {
        freeLayers();
        error = "cannot make the tile cache";
        return nullptr;
    }
    dtNavMeshParams np{};
    dtVcopy(np.orig, bmin);
    np.tileWidth = tcs;
    np.tileHeight = tcs;
    np.maxTiles = maxTiles;
    np.maxPolys = 1 << polyBits;
    data->nav = dtAllocNavMesh();
    if (!data->nav || dtStatusFailed(data->nav->init(&np))) {
        freeLayers();
        error = "cannot make the navigation mesh";
        return nullptr;
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        // On success the cache owns the block and frees it with the tile. On failure the blocks
        // from i on are still ours; freeing the earlier ones here would free them twice.
        if (dtStatusFailed(data->cache->addTile(layers[i].data, layers[i].size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            for (size_t j = i; j < layers.size(); ++j) dtFree(layers[j].data);
            layers.clear();
            error = "cannot add a tile to the tile cache";
            return nullptr;
        }
    }
    // Only drops the pointers; the cache owns every block by now.
    layers.clear();
    // Grid positions without layers add nothing and count as success.
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            if (dtStatusFailed(data->cache->buildNavMeshTilesAt(x, y, data->nav))) {
                error = "cannot build a tile";
                return nullptr;
            }
    data->query = dtAllocNavMeshQuery();
    if (!data->query || dtStatusFailed(data->query->init(data->nav, kQueryNodes))) {
        error = "cannot make the mesh query";
        return nullptr;
    }
    return data;
}

}  // namespace engine
