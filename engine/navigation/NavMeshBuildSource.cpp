/*
 * Copies a mesh into a build source, moving the vertices to world space in their original order so
 * that the triangle indices can be copied unchanged.
 */
#include "engine/navigation/NavMeshBuildSource.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace engine {

NavMeshBuildSource NavMeshBuildSource::FromMesh(const Mesh& mesh, const Matrix4x4& localToWorld, GameObject* object) {
    NavMeshBuildSource source;
    source.object = object;
    source.vertices.reserve(mesh.vertices().size());
    for (const Vector3& v : mesh.vertices()) source.vertices.push_back(localToWorld.MultiplyPoint3x4(v));
    source.triangles = mesh.triangles();
    return source;
}

}  // namespace engine
