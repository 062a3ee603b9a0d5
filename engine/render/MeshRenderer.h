#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object with its materials, one
// material slot per sub-mesh (the last material serves the sub-meshes beyond the slots).

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The MeshFilter's mesh, or null.
    const Mesh* mesh() const;
    Bounds bounds() const override;
    std::string TypeLabel() const override { return "MeshRenderer"; }
};

}  // namespace engine
