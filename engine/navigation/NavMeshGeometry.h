#pragma once
// Stand-in geometry for navigation builds: a mesh on an object, collected like the mesh of an
// enabled mesh renderer (or of an enabled collider, with SetSourceKind) while the component is
// enabled and its object active. For tests, probes and scenes without renderers.

#include <memory>

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshSourceQuery.h"

namespace engine {

class Mesh;

class NavMeshGeometry : public Component {
public:
    NavMeshGeometry() = default;
    explicit NavMeshGeometry(std::shared_ptr<Mesh> mesh) : _mesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    // Which kind of build source it stands in for. Default RenderMeshes.
    NavMeshCollectGeometry sourceKind() const { return _kind; }
    void SetSourceKind(NavMeshCollectGeometry kind) { _kind = kind; }

private:
    std::shared_ptr<Mesh> _mesh;
    NavMeshCollectGeometry _kind = NavMeshCollectGeometry::RenderMeshes;
};

}  // namespace engine
