/*
 * Checks and stores the build settings of a surface, turns them into a source query and passes the
 * work on to NavWorld, which holds the mesh. Setters change fields alone, so a new value counts
 * from the next build. Enabling builds or brings the kept mesh back, disabling takes it out of
 * use, and destroying drops it.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavWorld.h"

namespace engine {
namespace {

bool Positive(float value, const char* what, const std::string& name) {
    // NaN fails the comparison; infinity passes it and needs the second test.
    if (value > 0.0f && std::isfinite(value)) return true;
    Log::Error(std::string("[Nav] ") + name + ": " + what + " must be above 0");
    return false;
}

}  // namespace

void NavMeshSurface::SetDefaultArea(int area) {
    if (area < 0 || area >= NavMesh::AreaCount) {
        Log::Error("[Nav] " + name() + ": no area " + std::to_string(area));
        return;
    }
    _defaultArea = area;
}

void NavMeshSurface::SetAgentRadius(float radius) {
    if (Positive(radius, "the agent radius", name())) _agentRadius = radius;
}
void NavMeshSurface::SetAgentHeight(float height) {
    if (Positive(height, "the agent height", name())) _agentHeight = height;
}
void NavMeshSurface::SetAgentSlope(float degrees) { _agentSlope = std::clamp(degrees, 0.0f, 90.0f); }
void NavMeshSurface::SetAgentClimb(float step) { _agentClimb = std::max(step, 0.0f); }
// Negative, infinite and NaN sizes become 0, the value that EffectiveVoxelSize replaces by one
// taken from the radius.
void NavMeshSurface::SetVoxelSize(float size) { _voxelSize = std::isfinite(size) ? std::max(size, 0.0f) : 0.0f; }
void NavMeshSurface::SetTileSize(int voxels) { _tileSize = std::clamp(voxels, 16, 255); }

float NavMeshSurface::EffectiveVoxelSize() const {
    // The default radius 0.5 gives about 0.167; a radius under 0.03 ends at the floor of 0.01.
    float size = _voxelSize > 0.0f ? _voxelSize : _agentRadius / 3.0f;
    return std::max(size, 0.01f);
}

NavMeshSourceQuery NavMeshSurface::SourceQuery() const {
    NavMeshSourceQuery q;
    q.geometry = _useGeometry;
    q.collect = _collectObjects;
    q.root = transform();
    q.layerMask = _layerMask;
    if (_collectObjects == CollectObjects::Volume) {
        // The box's corners in world space, and the box around them.
        Vector3 h = _size * 0.5f;
        bool first = true;
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the signs: i = 5 is +x, -y, +z.
            Vector3 local = _center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            Vector3 w = transform()->TransformPoint(local);
            if (first) q.volume = Bounds(w, Vector3::Zero());
            else q.volume.Encapsulate(w);
            first = false;
        }
    }
    return q;
}

bool NavMeshSurface::BuildNavMesh() { return NavWorld::Get().Build(this); }

void NavMeshSurface::RemoveData() { NavWorld::Get().RemoveData(this); }

bool NavMeshSurface::hasData() const {
    NavWorld* w = NavWorld::Find();
    return w && w->HasData(this);
}

int NavMeshSurface::polygonCount() const {
    NavWorld* w = NavWorld::Find();
    return w ? w->PolygonCount(this) : 0;
}

void NavMeshSurface::OnEnable() {
    NavWorld& w = NavWorld::Get();
    // With this flag each enabling builds anew, even when data is already there.
    if (_buildOnEnable) w.Build(this);
    else w.SetLive(this, true);
}

void NavMeshSurface::OnDisable() {
    if (NavWorld* w = NavWorld::Find()) w->SetLive(this, false);
}

void NavMeshSurface::OnDestroy() {
    if (NavWorld* w = NavWorld::Find()) w->RemoveData(this);
}

}  // namespace engine
