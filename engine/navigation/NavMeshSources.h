#pragma once
// The geometry providers of navigation builds: each module that owns geometry (mesh renderers,
// colliders, the NavMeshGeometry stand-in) registers a function for its kind of geometry from a
// static initialiser beside its code:
//
//     const bool kNavSource = engine::NavMeshSources::Add("MeshRenderer",
//         engine::NavMeshCollectGeometry::RenderMeshes,
//         [](const engine::NavMeshSourceQuery& query, std::vector<engine::NavMeshBuildSource>& out) {
//             for (MeshRenderer* r : Object::FindObjectsOfType<MeshRenderer>())   // active objects
//                 if (r->enabled() && query.Accepts(r->gameObject()) && <has a mesh>)
//                     out.push_back(NavMeshBuildSource::FromMesh(mesh, r->transform()->localToWorldMatrix(), r->gameObject()));
//         });
//
// Registered: "MeshRenderer" (render meshes, engine/navigation/MeshRendererNavSource.cpp: the
// navigation module already stands on the render module's meshes), "Collider" (physics
// colliders, engine/physics/ColliderNavSource.cpp) and the "NavMeshGeometry" stand-in (both).
//
// A provider appends sources only for enabled components on active objects. A surface calls the
// providers of its geometry kind in name order. Like the console table this is code, not run
// state: filled before main() and never changed afterwards.

#include <functional>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshSourceQuery.h"

namespace engine {

class NavMeshSources {
public:
    using Provider = std::function<void(const NavMeshSourceQuery&, std::vector<NavMeshBuildSource>&)>;

    // False (and a message on stderr) for an empty name, an empty provider or a name already
    // registered for that geometry.
    static bool Add(const std::string& name, NavMeshCollectGeometry geometry, Provider provider);
    // Every provider of query.geometry, in name order.
    static void Collect(const NavMeshSourceQuery& query, std::vector<NavMeshBuildSource>& out);
    // The names registered for a geometry kind, in name order.
    static std::vector<std::string> Names(NavMeshCollectGeometry geometry);
};

}  // namespace engine
