#pragma once
// Internal to engine/navigation: builds a tiled navigation mesh with its tile cache from
// world-space triangles (Recast, then Detour's tile cache).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class NavMeshData;

class NavMeshBuilder {
public:
    struct Settings {
        float cellSize = 0.1667f;
        float cellHeight = 0.0833f;
        float agentRadius = 0.5f;
        float agentHeight = 2.0f;
        float agentClimb = 0.4f;
        float agentSlope = 45.0f;
        int tileSize = 128;  // voxels, 16..255
    };
    struct Geometry {
        std::vector<float> vertices;      // x, y, z each
        std::vector<int> triangles;       // three vertex indices each
        std::vector<unsigned char> areas; // per triangle: area + 1, or 0 for none ("Not Walkable")
        float bmin[3] = {0, 0, 0};
        float bmax[3] = {0, 0, 0};
        bool clip = false;  // leave out floors outside the bounds (a surface's volume)
    };

    // The cell height a build uses for a cell size.
    static float CellHeightFor(float cellSize) { return cellSize * 0.5f; }

    // Builds the mesh; nullptr with the reason on failure. An empty geometry gives an empty mesh.
    static std::unique_ptr<NavMeshData> Build(const Geometry& geometry, const Settings& settings, std::string& error);
};

}  // namespace engine
