#pragma once
// Internal to engine/navigation: one built navigation mesh (a surface's data) with its tile cache
// for carving, a query object and, once an agent stands on it, its crowd. Owned by NavWorld.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavObstacleShape.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtCrowd;
struct dtTileCacheAlloc;
struct dtTileCacheCompressor;
struct dtTileCacheMeshProcess;

namespace engine {

class NavMeshObstacle;
class NavMeshSurface;

class NavMeshData {
public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    int id = 0;
    Ref<NavMeshSurface> surface;
    std::string name;
    bool live = false;

    // Build settings that carving and placement need.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    Bounds bounds;  // of the build, world space

    dtNavMesh* nav = nullptr;
    dtTileCache* cache = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;  // made for the first agent
    // The tile cache's allocator, its (pass-through) compressor, and the pass that turns the
    // build's area ids into polygon areas and flags. Made once, before the cache.
    void MakeCacheParts();
    dtTileCacheAlloc* cacheAlloc();
    dtTileCacheCompressor* cacheCompressor();
    dtTileCacheMeshProcess* cacheProcess();

    // Carving obstacles applied to the tile cache, and avoided ones standing in the crowd.
    struct Carved {
        Ref<NavMeshObstacle> obstacle;
        NavObstacleShape shape;
        unsigned int ref = 0;
    };
    struct Avoided {
        Ref<NavMeshObstacle> obstacle;
        NavObstacleShape shape;
        std::vector<int> crowdIndices;
    };
    std::vector<Carved> carved;
    std::vector<Avoided> avoided;
    // The area mask of each of the crowd's query filters, by filter index.
    std::vector<int> filterMasks;
    uint64_t filterCostsVersion = 0;

    int PolygonCount() const;

private:
    struct CacheParts;
    std::unique_ptr<CacheParts> _parts;
};

}  // namespace engine
