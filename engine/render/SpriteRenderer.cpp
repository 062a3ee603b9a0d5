/*
 * Picks the sprite renderers out of the enabled renderers and computes a sprite's world box.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

std::vector<SpriteRenderer*> SpriteRenderer::allEnabled() {
    std::vector<SpriteRenderer*> out;
    for (Renderer* r : Renderer::allEnabled())
        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) out.push_back(s);
    return out;
}

Bounds SpriteRenderer::bounds() const {
    if (!_sprite) return Renderer::bounds();
    Bounds local = _sprite->bounds();
    // Sliced and Tiled areas are centred on the Transform, so the sprite's pivot has no part in
    // them.
    if (_drawMode != SpriteDrawMode::Simple) local = Bounds(Vector3::Zero(), Vector3(_size.x, _size.y, 0));
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 lo = local.Min(), hi = local.Max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::Zero());
    // The bits of i choose the corner: 1 is right bottom, 2 is left top. Transforming all four
    // keeps the box right under rotation.
    for (int i = 0; i < 4; ++i) out.Encapsulate(m.MultiplyPoint3x4(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, 0)));
    return out;
}

}  // namespace engine
