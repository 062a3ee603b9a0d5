// The render meshes of navigation builds: the MeshFilter mesh of every enabled MeshRenderer on
// an active object, in world space. It lives here rather than beside the renderers because the
// navigation module already builds on the render module's meshes.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

const bool kMeshRenderers = NavMeshSources::Add(
    "MeshRenderer", NavMeshCollectGeometry::RenderMeshes,
    [](const NavMeshSourceQuery& query, std::vector<NavMeshBuildSource>& out) {
        for (MeshRenderer* r : Object::FindObjectsOfType<MeshRenderer>()) {
            if (!r->enabled() || !query.Accepts(r->gameObject())) continue;
            const MeshFilter* filter = r->GetComponent<MeshFilter>();
            if (!filter || !filter->sharedMesh()) continue;
            out.push_back(NavMeshBuildSource::FromMesh(*filter->sharedMesh(), r->transform()->localToWorldMatrix(),
                                                       r->gameObject()));
        }
    });

}  // namespace
}  // namespace engine
