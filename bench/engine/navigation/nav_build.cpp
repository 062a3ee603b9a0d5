// Building the navigation mesh of three habitat tiles (40 x 14 floors, walls, 30 blockers):
// NavMeshSurface::BuildNavMesh against the bare Recast and tile-cache build of the same
// triangles and settings. Target: under 16 ms, within 1.2x of the bare build.

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench/engine/navigation/NavBenchScenes.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshSources.h"

namespace {

// Builds the habitat's navigation mesh through the engine and through a bare Recast and Detour
// pipeline, timing each. Collect flattens the surface's sources into one triangle list, and
// BareBuild turns that into heightfield layers tile by tile, stores them in a tile cache and has
// the cache build the mesh. The cache calls back into Copy for layer data and into Flags for
// polygon areas, so both must outlive it. Each side reports its polygon count, so the results can
// be compared as well as the times.
struct Copy : dtTileCacheCompressor {
    int maxCompressedSize(const int n) override { return n; }
    // Output is as long as input, which is what maxCompressedSize promises, so the capacity
    // argument can go unread.
    dtStatus compress(const unsigned char* b, const int n, unsigned char* c, const int, int* cn) override {
        std::memcpy(c, b, static_cast<size_t>(n));
        *cn = n;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* c, const int n, unsigned char* b, const int, int* bn) override {
        std::memcpy(b, c, static_cast<size_t>(n));
        *bn = n;
        return DT_SUCCESS;
    }
};
struct Flags : dtTileCacheMeshProcess {
    // Runs on each tile's polygons before they become mesh data. It takes off the one that
    // BareBuild added to the area and sets the matching flag bit: stored 1 becomes area 0 with
    // flag 1. A polygon left with flag 0 would be refused by a default query filter.
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            areas[i] = static_cast<unsigned char>(areas[i] - 1);
            flags[i] = static_cast<unsigned short>(1u << areas[i]);
        }
    }
};

struct Triangles {
    std::vector<float> verts;
    std::vector<int> tris;
    float bmin[3], bmax[3];
};

// The surface's sources as one triangle list, bounded as the surface bounds them.
Triangles Collect(const engine::NavMeshSurface& surface) {
    std::vector<engine::NavMeshBuildSource> sources;
    engine::NavMeshSources::Collect(surface.SourceQuery(), sources);
    Triangles t;
    for (auto& s : sources) {
        // Each source counts its vertices from 0, so its indices are shifted past those already in
        // the list: after 24 vertices, index 2 becomes 26.
        int base = static_cast<int>(t.verts.size() / 3);
        for (auto& v : s.vertices) t.verts.insert(t.verts.end(), {v.x, v.y, v.z});
        for (int i : s.triangles) t.tris.push_back(base + i);
    }
    rcCalcBounds(t.verts.data(), static_cast<int>(t.verts.size() / 3), t.bmin, t.bmax);
    // Leaves headroom of one agent height over the highest surface; BareBuild uses this top for
    // every tile.
    t.bmax[1] += surface.agentHeight();
    return t;
}

// Recast per tile, heightfield layers into a tile cache, then every tile built into a mesh.
int BareBuild(const Triangles& geo, const engine::NavMeshSurface& s) {
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.EffectiveVoxelSize();
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = s.agentSlope();
    // Height and radius round up and climb rounds down, so voxel rounding errs towards a bigger
    // agent that climbs less. A radius of 0.5 at voxel size 0.2 is 2.5 voxels and becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight() / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb() / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius() / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize();
    // Each tile also voxelises a margin of its neighbours' geometry, so erosion does not treat the
    // tile's edge as a wall. A radius of 3 voxels gives a border of 6 and a grid of 96 + 12 = 108.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    int gw = 0, gh = 0;
    rcCalcGridSize(geo.bmin, geo.bmax, cfg.cs, &gw, &gh);
    // Rounds up to whole tiles. The habitat is 120 x 14.5 units, or 720 x 87 voxels of 1/6 unit,
    // giving 8 x 1 tiles of 96.
    const int ts = cfg.tileSize, tw = (gw + ts - 1) / ts, th = (gh + ts - 1) / ts;
    const float tcs = ts * cfg.cs, border = cfg.borderSize * cfg.cs;
    const int nv = static_cast<int>(geo.verts.size() / 3), nt = static_cast<int>(geo.tris.size() / 3);
    // Starts as 0, the unwalkable area, because the marking call writes only to triangles that are
    // not too steep. Walkable area 0 is therefore kept as 1 until Flags lowers it.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geo.verts.data(), nv, geo.tris.data(), nt, areas.data());
    for (auto& a : areas) a = a ? 1 : 0;  // area 0, stored as 1

    Copy comp;
    Flags flags;
    dtTileCacheAlloc alloc;
    std::vector<std::pair<unsigned char*, int>> layers;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            rcConfig c = cfg;
            // Tile y runs along world z, and height is not tiled. Without its border, tile 1 of
            // the habitat covers x -44 to -28.
            c.bmin[0] = geo.bmin[0] + x * tcs - border;
            c.bmin[1] = geo.bmin[1];
            c.bmin[2] = geo.bmin[2] + y * tcs - border;
            c.bmax[0] = geo.bmin[0] + (x + 1) * tcs + border;
            c.bmax[1] = geo.bmax[1];
            c.bmax[2] = geo.bmin[2] + (y + 1) * tcs + border;
            rcHeightfield* hf = rcAllocHeightfield();
            rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch);
            rcRasterizeTriangles(&ctx, geo.verts.data(), nv, geo.tris.data(), areas.data(), nt, *hf, c.walkableClimb);
            // This filter can make spans walkable, while the next two only take that away. Run
            // later, it could bring back spans they had refused.
            rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
            rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *hf);
            rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
            rcCompactHeightfield* chf = rcAllocCompactHeightfield();
            rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, *chf);
            rcFreeHeightField(hf);
            rcErodeWalkableArea(&ctx, c.walkableRadius, *chf);
            rcHeightfieldLayerSet* lset = rcAllocHeightfieldLayerSet();
            // Splits surfaces lying above one another into flat layers and cuts the border off. A
            // tile may give several layers or none.
            rcBuildHeightfieldLayers(&ctx, *chf, c.borderSize, c.walkableHeight, *lset);
            rcFreeCompactHeightfield(chf);
            for (int i = 0; i < lset->nlayers; ++i) {
                const rcHeightfieldLayer& l = lset->layers[i];
                dtTileCacheLayerHeader h;
                h.magic = DT_TILECACHE_MAGIC;
                h.version = DT_TILECACHE_VERSION;
                h.tx = x;
                h.ty = y;
                h.tlayer = i;
                dtVcopy(h.bmin, l.bmin);
                dtVcopy(h.bmax, l.bmax);
                // The header keeps these in bytes, which limits a tile to 255 voxels a side.
                h.width = static_cast<unsigned char>(l.width);
                h.height = static_cast<unsigned char>(l.height);
                h.minx = static_cast<unsigned char>(l.minx);
                h.maxx = static_cast<unsigned char>(l.maxx);
                h.miny = static_cast<unsigned char>(l.miny);
                h.maxy = static_cast<unsigned char>(l.maxy);
                h.hmin = static_cast<unsigned short>(l.hmin);
                h.hmax = static_cast<unsigned short>(l.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                // Copies the layer into a newly allocated block, so the layer set can be freed
                // while layers keeps the block.
                dtBuildTileCacheLayer(&comp, &h, l.heights, l.areas, l.cons, &data, &size);
                layers.emplace_back(data, size);
            }
            rcFreeHeightfieldLayerSet(lset);
        }
    // At least 1, so an empty scene still gives a valid count. Nine layers would give 16.
    const int maxTiles = static_cast<int>(dtNextPow2(static_cast<unsigned int>(std::max<size_t>(layers.size(), 1))));
    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, geo.bmin);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = tcp.height = ts;
    // World units here, unlike the voxel counts in cfg.
    tcp.walkableHeight = s.agentHeight();
    tcp.walkableRadius = s.agentRadius();
    tcp.walkableClimb = s.agentClimb();
    tcp.maxSimplificationError = cfg.maxSimplificationError;
    tcp.maxTiles = maxTiles;
    tcp.maxObstacles = 256;
    dtTileCache* cache = dtAllocTileCache();
    cache->init(&tcp, &alloc, &comp, &flags);
    dtNavMeshParams np{};
    dtVcopy(np.orig, geo.bmin);
    np.tileWidth = np.tileHeight = tcs;
    np.maxTiles = maxTiles;
    // Tile and polygon numbers share 22 bits of a 32-bit reference, leaving 10 for the salt. With
    // 16 tiles, 18 bits remain and the cap makes it 16; with 256 tiles, 14 remain.
    np.maxPolys = 1 << std::min(16, 22 - static_cast<int>(dtIlog2(static_cast<unsigned int>(maxTiles))));
    dtNavMesh* nav = dtAllocNavMesh();
    nav->init(&np);
    // The flag hands each block to the cache, which frees it in dtFreeTileCache.
    for (auto& [data, size] : layers) cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) cache->buildNavMeshTilesAt(x, y, nav);
    int polys = 0;
    // Through a const pointer, because the non-const getTile overload is private in Detour. Unused
    // tile slots have no header and are skipped below.
    const dtNavMesh* cnav = nav;
    for (int i = 0; i < cnav->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = cnav->getTile(i); tile && tile->header) polys += tile->header->polyCount;
    dtFreeTileCache(cache);
    dtFreeNavMesh(nav);
    return polys;
}

void BM_NavBuild_Surface(benchmark::State& state) {
    engine::Engine engine;
    engine::NavMeshSurface* surface = navbench::Habitat();
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    state.counters["polygons"] = surface->polygonCount();
}
BENCHMARK(BM_NavBuild_Surface)->Unit(benchmark::kMillisecond);

void BM_NavBuild_Bare(benchmark::State& state) {
    engine::Engine engine;
    engine::NavMeshSurface* surface = navbench::Habitat();
    // Gathered once outside the timed loop, so the bare time runs from configuration to freeing
    // the mesh and leaves out collecting the sources.
    Triangles geo = Collect(*surface);
    int polys = 0;
    for (auto _ : state) benchmark::DoNotOptimize(polys = BareBuild(geo, *surface));
    state.counters["polygons"] = polys;
}
BENCHMARK(BM_NavBuild_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
