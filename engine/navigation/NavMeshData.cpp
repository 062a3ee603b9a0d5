#include "engine/navigation/NavMeshData.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Layers are kept as they are: the tiles are small and rebuilt often.
struct PassThroughCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// The build marks cells with area + 1 (0 is Detour's "none"); polygons get the area back and the
// flag bit 1 << area, which the query filters' area masks test.
struct AreaPass : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            int id = polyAreas[i];
            int area = (id >= 1 && id <= 16) ? id - 1 : 0;
            polyAreas[i] = static_cast<unsigned char>(area);
            polyFlags[i] = static_cast<unsigned short>(1u << area);
        }
    }
};

}  // namespace

struct NavMeshData::CacheParts {
    dtTileCacheAlloc alloc;
    PassThroughCompressor compressor;
    AreaPass process;
};

void NavMeshData::MakeCacheParts() {
    if (!_parts) _parts = std::make_unique<CacheParts>();
}
dtTileCacheAlloc* NavMeshData::cacheAlloc() { return _parts ? &_parts->alloc : nullptr; }
dtTileCacheCompressor* NavMeshData::cacheCompressor() { return _parts ? &_parts->compressor : nullptr; }
dtTileCacheMeshProcess* NavMeshData::cacheProcess() { return _parts ? &_parts->process : nullptr; }

NavMeshData::NavMeshData() = default;

NavMeshData::~NavMeshData() {
    // The crowd and the query point into the mesh; the cache's parts outlive the cache.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeTileCache(cache);
    dtFreeNavMesh(nav);
}

int NavMeshData::PolygonCount() const {
    if (!nav) return 0;
    const dtNavMesh* mesh = nav;
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

}  // namespace engine
