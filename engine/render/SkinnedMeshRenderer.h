#pragma once
// SkinnedMeshRenderer: draws a mesh whose vertices follow bones: each vertex is moved by up to
// four bones, vertex' = sum of weight_i x (bone_i's local-to-world x bindpose_i) x vertex, then
// taken into this renderer's local space. BakeMesh writes that posed mesh (CPU skinning).
// Bones that are gone, or indices past the bone list, leave their share of the vertex at its
// bind position.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::vector<Ref<Transform>>& bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }
    Transform* rootBone() const { return _rootBone.Get(); }
    void SetRootBone(Transform* bone) { _rootBone = Ref<Transform>(bone); }

    // The posed mesh in this renderer's local space: vertices, normals, uv, colours and
    // sub-meshes (no bone weights). A mesh without bone weights is copied as it is.
    void BakeMesh(Mesh& out) const;

    Bounds bounds() const override;
    std::string TypeLabel() const override { return "SkinnedMeshRenderer"; }

private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
};

}  // namespace engine
