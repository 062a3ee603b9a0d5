/*
 * Feeds NavMeshGeometry components to navigation builds by registering one provider for both
 * geometry kinds from static initialisers.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSources.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Enabled stand-ins of the query's kind on active objects, in scene and hierarchy order.
void Provide(const NavMeshSourceQuery& query, std::vector<NavMeshBuildSource>& out) {
    for (NavMeshGeometry* g : Object::FindObjectsOfType<NavMeshGeometry>()) {
        if (!g->enabled() || !g->mesh() || g->sourceKind() != query.geometry || !query.Accepts(g->gameObject())) continue;
        out.push_back(NavMeshBuildSource::FromMesh(*g->mesh(), g->transform()->localToWorldMatrix(), g->gameObject()));
    }
}

const bool kRender = NavMeshSources::Add("NavMeshGeometry", NavMeshCollectGeometry::RenderMeshes, Provide);
const bool kPhysics = NavMeshSources::Add("NavMeshGeometry", NavMeshCollectGeometry::PhysicsColliders, Provide);

}  // namespace
}  // namespace engine
