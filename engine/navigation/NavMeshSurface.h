#pragma once
// A navigation mesh built at run time from scene geometry. BuildNavMesh collects the geometry
// (see NavMeshSources: render meshes or colliders, from every loaded scene, the surface's
// children or its box), leaves out what NavMeshModifiers ignore and "Not Walkable" areas, and
// builds a tiled mesh for an agent of the given radius, height, slope and step. The mesh lies in
// world space where it was built; it is live while the surface is enabled and active, and goes
// with RemoveData or the surface.
//
// When a surface's mesh appears, changes or goes, agents on it and agents off every mesh are
// placed again near where they stand, and those that had a destination ask for it again.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshSourceQuery.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    CollectObjects collectObjects() const { return _collectObjects; }
    void SetCollectObjects(CollectObjects collect) { _collectObjects = collect; }
    NavMeshCollectGeometry useGeometry() const { return _useGeometry; }
    void SetUseGeometry(NavMeshCollectGeometry geometry) { _useGeometry = geometry; }
    // Bit i: objects on layer i are collected. Default -1 (all).
    int layerMask() const { return _layerMask; }
    void SetLayerMask(int mask) { _layerMask = mask; }
    // The area of geometry no modifier overrides (0..15). Default 0.
    int defaultArea() const { return _defaultArea; }
    void SetDefaultArea(int area);
    // The box collected with CollectObjects::Volume, in the surface's local space.
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }

    // The agent the mesh is built for. Defaults: radius 0.5, height 2, slope 45 degrees, step 0.4.
    float agentRadius() const { return _agentRadius; }
    void SetAgentRadius(float radius);
    float agentHeight() const { return _agentHeight; }
    void SetAgentHeight(float height);
    float agentSlope() const { return _agentSlope; }
    void SetAgentSlope(float degrees);
    float agentClimb() const { return _agentClimb; }
    void SetAgentClimb(float step);
    // Voxel size in world units; 0 (the default) means a third of the agent radius.
    float voxelSize() const { return _voxelSize; }
    void SetVoxelSize(float size);
    // Tile size in voxels (16..255). Default 128.
    int tileSize() const { return _tileSize; }
    void SetTileSize(int voxels);

    // Builds when the surface is enabled, for scenes whose mesh never changes. Default false.
    bool buildOnEnable() const { return _buildOnEnable; }
    void SetBuildOnEnable(bool build) { _buildOnEnable = build; }

    // Builds at once and replaces this surface's mesh (an empty build leaves an empty mesh).
    // False (logged) when the build fails; the old mesh then stays.
    bool BuildNavMesh();
    // Drops this surface's mesh.
    void RemoveData();
    bool hasData() const;
    // Polygons of this surface's mesh (0 without data).
    int polygonCount() const;

    // The voxel size the build uses.
    float EffectiveVoxelSize() const;
    // The collect settings of a build.
    NavMeshSourceQuery SourceQuery() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CollectObjects _collectObjects = CollectObjects::All;
    NavMeshCollectGeometry _useGeometry = NavMeshCollectGeometry::RenderMeshes;
    int _layerMask = -1;
    int _defaultArea = 0;
    Vector3 _center = Vector3::Zero();
    Vector3 _size = Vector3(10.0f, 10.0f, 10.0f);
    float _agentRadius = 0.5f;
    float _agentHeight = 2.0f;
    float _agentSlope = 45.0f;
    float _agentClimb = 0.4f;
    float _voxelSize = 0.0f;
    int _tileSize = 128;
    bool _buildOnEnable = false;
};

}  // namespace engine
