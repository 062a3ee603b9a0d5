/*
 * Keeps a collider's mesh in the pose of a skinned mesh. When the update flag is set, Update has
 * SetUp copy the source mesh and sort its vertex weights by bone. UpdateCollisionMesh then blends
 * the vertices through the bones' current transforms and gives the result to the collider. It
 * relies on the lists SetUp fills, and does nothing until a mesh exists.
 */
#include "core/behaviours/MeshColliderUpdater.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

using engine::Vector3;

void MeshColliderUpdater::Update() {
    if (!_updateCollider) return;
    SetUp();
    _updateCollider = false;
    UpdateCollisionMesh();
}

void MeshColliderUpdater::SetUp() {
    auto* skin = GetComponent<engine::SkinnedMeshRenderer>();
    auto* collider = GetComponent<engine::MeshCollider>();
    if (!skin || !collider) {
        engine::Log::Error("[MeshColliderUpdater] " + name() + " needs both a SkinnedMeshRenderer and a MeshCollider.");
        return;
    }
    const std::shared_ptr<engine::Mesh>& source = skin->sharedMesh();
    if (!source) {
        engine::Log::Error("[MeshColliderUpdater] " + name() + " has a SkinnedMeshRenderer without a mesh.");
        return;
    }
    _collider = collider;
    // The collider gets its own mesh, because writing posed vertices into the shared one would
    // change what the renderer draws.
    _mesh = std::make_shared<engine::Mesh>(source->name + " (collision)");
    _mesh->SetVertices(source->vertices());
    _mesh->SetUV(source->uv());
    _mesh->SetTriangles(source->triangles());

    const std::vector<engine::Ref<engine::Transform>>& bones = skin->bones();
    const std::vector<engine::Matrix4x4>& bindposes = source->bindposes();
    _verticies.assign(source->vertices().size(), Vector3::Zero());
    _nodeWeights.clear();
    _nodeWeights.resize(bones.size());
    for (size_t b = 0; b < bones.size(); ++b) _nodeWeights[b].Transform = bones[b];

    const std::vector<Vector3>& vertices = source->vertices();
    const std::vector<engine::BoneWeight>& weights = source->boneWeights();
    // The shorter list sets the limit, so a mesh without bone weights is not read past its end.
    const size_t weighted = std::min(vertices.size(), weights.size());
    for (size_t v = 0; v < weighted; ++v) {
        const engine::BoneWeight& w = weights[v];
        const int index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        for (int k = 0; k < 4; ++k) {
            if (weight[k] == 0.0f) continue;
            const auto bone = static_cast<size_t>(index[k]);
            // A bone must have an entry in both lists: with 20 bones and 18 bind poses, index 18
            // is skipped.
            if (index[k] < 0 || bone >= _nodeWeights.size() || bone >= bindposes.size()) continue;
            // The bind pose moves the vertex into the bone's own space once, so a later pose needs
            // just the bone's current matrix.
            _nodeWeights[bone].Weights.push_back(
                VertexInfo{static_cast<int>(v), bindposes[bone].MultiplyPoint3x4(vertices[v]), weight[k]});
        }
    }
    UpdateCollisionMesh();
}

void MeshColliderUpdater::UpdateCollisionMesh() {
    if (!_mesh) return;
    // The loop below adds to these positions, so the last pose must be cleared first.
    std::fill(_verticies.begin(), _verticies.end(), Vector3::Zero());
    for (const BoneInfo& bone : _nodeWeights) {
        const engine::Transform* t = bone.Transform.Get();
        if (!t) continue;
        const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
        // A vertex weighted 0.75 to a bone that puts it at x = 2 and 0.25 to one that puts it at x
        // = 6 ends at 1.5 + 1.5 = 3.
        for (const VertexInfo& entry : bone.Weights)
            _verticies[static_cast<size_t>(entry.Index)] += toWorld.MultiplyPoint3x4(entry.LocalPosition) * entry.Weight;
    }
    // The sums are in world space, while the mesh is stored relative to this object.
    for (Vector3& v : _verticies) v = transform()->InverseTransformPoint(v);
    _mesh->SetVertices(_verticies);
    _mesh->RecalculateBounds();
    if (engine::MeshCollider* collider = _collider.Get()) collider->SetSharedMesh(_mesh);
}
