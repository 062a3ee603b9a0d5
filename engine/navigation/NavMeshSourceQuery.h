#pragma once
// What a navigation mesh surface collects for a build, handed to every geometry provider (see
// NavMeshSources): which kind of geometry, from where, on which layers.

#include "engine/math/Bounds.h"

namespace engine {

class GameObject;
class Transform;

// Where a surface takes its geometry from.
enum class CollectObjects {
    All,       // every loaded scene
    Children,  // the surface's object and its descendants
    Volume,    // objects whose geometry meets the surface's box (the box also bounds the mesh)
};

// Which geometry a surface builds from.
enum class NavMeshCollectGeometry {
    RenderMeshes,      // meshes of enabled mesh renderers on active objects
    PhysicsColliders,  // enabled colliders on active objects
};

struct NavMeshSourceQuery {
    NavMeshCollectGeometry geometry = NavMeshCollectGeometry::RenderMeshes;
    CollectObjects collect = CollectObjects::All;
    const Transform* root = nullptr;  // Children: the surface's transform
    Bounds volume;                    // Volume: the box in world space
    int layerMask = -1;               // bit i: objects on layer i are collected

    // The object's layer is in the mask and, for Children, it lies under the root. Providers may
    // use it to skip work; the surface checks every source again (the volume included).
    bool Accepts(const GameObject* object) const;
};

}  // namespace engine
