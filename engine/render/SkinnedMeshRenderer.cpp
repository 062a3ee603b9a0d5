/*
 * Poses a mesh by its bones on the CPU and measures the result. BakeMesh copies the source arrays,
 * overwrites them with blended values when there is one weight entry per vertex, and then fills
 * the output mesh. bounds() bakes into a temporary mesh on each call, so it follows the bones'
 * current transforms at the cost of a full skinning pass.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // Cleared before the null test, so a renderer without a mesh leaves an empty result and not
    // the caller's earlier contents.
    out.Clear();
    if (!_mesh) return;
    const Mesh& src = *_mesh;
    const auto& vertices = src.vertices();
    const auto& normals = src.normals();
    const auto& weights = src.boneWeights();
    const auto& bindposes = src.bindposes();
    std::vector<Vector3> posed(vertices);
    std::vector<Vector3> posedNormals(normals);
    if (weights.size() == vertices.size() && !weights.empty()) {
        // One matrix a bone: bind pose into the bone, the bone into the world, the world into here.
        const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        std::vector<Matrix4x4> skin(_bones.size());
        std::vector<bool> live(_bones.size(), false);
        for (size_t b = 0; b < _bones.size(); ++b) {
            Transform* bone = _bones[b].Get();
            // A skipped bone keeps live false, which stops the vertex loop from reading its unset
            // matrix.
            if (!bone || b >= bindposes.size()) continue;
            skin[b] = toLocal * bone->localToWorldMatrix() * bindposes[b];
            live[b] = true;
        }
        const bool withNormals = normals.size() == vertices.size();
        for (size_t i = 0; i < vertices.size(); ++i) {
            const BoneWeight& w = weights[i];
            const int index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
            const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
            Vector3 p = Vector3::Zero(), n = Vector3::Zero();
            float used = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Tested before the index, since a slot without weight adds nothing whatever index
                // it holds.
                if (weight[k] == 0.0f) continue;
                const int b = index[k];
                if (b < 0 || b >= static_cast<int>(skin.size()) || !live[static_cast<size_t>(b)]) continue;
                const Matrix4x4& m = skin[static_cast<size_t>(b)];
                p += m.MultiplyPoint3x4(vertices[i]) * weight[k];
                if (withNormals) n += m.MultiplyVector(normals[i]) * weight[k];
                used += weight[k];
            }
            // The share of missing bones stays at the bind position.
            if (used < 1.0f) {
                // With 0.75 of the weight on live bones, a quarter of the bind position is added.
                // Without this the vertex would be pulled towards the local origin.
                p += vertices[i] * (1.0f - used);
                if (withNormals) n += normals[i] * (1.0f - used);
            }
            posed[i] = p;
            if (withNormals) posedNormals[i] = n.Normalized();
        }
    }
    out.name = src.name;
    out.SetVertices(std::move(posed));
    out.SetNormals(std::move(posedNormals));
    out.SetUV(src.uv());
    out.SetColors(src.colors());
    out.SetSubMeshCount(src.subMeshCount());
    for (int s = 0; s < src.subMeshCount(); ++s) out.SetTriangles(src.GetTriangles(s), s);
    out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!_mesh || _mesh->vertexCount() == 0) return Renderer::bounds();
    Mesh baked;
    BakeMesh(baked);
    Matrix4x4 world = transform()->localToWorldMatrix();
    // Grown from the first posed vertex, because a box started at the origin would take in the
    // origin too.
    Bounds out(world.MultiplyPoint3x4(baked.vertices().front()), Vector3::Zero());
    for (const Vector3& v : baked.vertices()) out.Encapsulate(world.MultiplyPoint3x4(v));
    return out;
}

}  // namespace engine
