#pragma once
// Bakes the current pose of the skinned mesh of its object into the object's mesh collider, on
// request (SetUpdateCollider, or the scene data): in the next frame the bones' weights are taken
// from the renderer's shared mesh and the collision mesh is skinned on the processor from the
// bones' present transforms. Vertex and bone counts are not limited.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"

class MeshColliderUpdater : public engine::Component {
public:
    struct VertexInfo {
        int Index = 0;
        engine::Vector3 LocalPosition;  // the vertex in the bone's bind space
        float Weight = 0.0f;
    };
    struct BoneInfo {
        engine::Ref<engine::Transform> Transform;
        std::vector<VertexInfo> Weights;
    };

    // Rebuild at the next frame.
    void SetUpdateCollider(bool update) { _updateCollider = update; }
    bool UpdateCollider() const { return _updateCollider; }
    // The collision mesh made by the last set-up, or null.
    const std::shared_ptr<engine::Mesh>& CollisionMesh() const { return _mesh; }

protected:
    void Update() override;

private:
    void SetUp();
    void UpdateCollisionMesh();

    bool _updateCollider = false;
    std::vector<BoneInfo> _nodeWeights;
    std::vector<engine::Vector3> _verticies;
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Ref<engine::MeshCollider> _collider;
};
