/*
 * Looks up the sibling MeshFilter's mesh on each call and encloses its transformed local bounds in
 * a world-space box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m || m->vertexCount() == 0) return Renderer::bounds();
    Matrix4x4 world = transform()->localToWorldMatrix();
    Vector3 lo = m->bounds().Min(), hi = m->bounds().Max();
    Bounds out(world.MultiplyPoint3x4(lo), Vector3::Zero());
    // Rotation can make any corner the outermost, so all eight count; i = 5 picks hi.x, lo.y,
    // hi.z.
    for (int i = 0; i < 8; ++i)
        out.Encapsulate(world.MultiplyPoint3x4(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z)));
    return out;
}

}  // namespace engine
