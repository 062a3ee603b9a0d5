#pragma once
// One piece of geometry for a navigation build: world-space triangles and the object they belong
// to (its layer and the modifiers on it and its parents apply). Providers append these; the
// surface fills in the area.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Mesh;

struct NavMeshBuildSource {
    Ref<GameObject> object;
    std::vector<Vector3> vertices;  // world space
    std::vector<int> triangles;     // three indices each, wound as the engine's meshes (front: Cross(b - a, c - a))
    int area = 0;                   // set by the surface: its default area or a modifier's

    // The mesh's triangles (every sub-mesh) moved into world space by `localToWorld`.
    static NavMeshBuildSource FromMesh(const Mesh& mesh, const Matrix4x4& localToWorld, GameObject* object);
};

}  // namespace engine
