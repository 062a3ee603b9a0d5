/*
 * Decides which sorting positions a mask applies to and gives the world box of its sprite.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace engine {

bool SpriteMask::Covers(int layerValue, int order) const {
    if (!_customRange) return true;
    // Layer and order become one number with the layer dominant: layer 1, order -5 still ranks
    // above layer 0 at its highest order. With back order 0 and front order 3 in one layer, orders
    // 1 to 3 are covered.
    const long long value = static_cast<long long>(layerValue) * (1LL << 32) + order;
    const long long back = static_cast<long long>(SortingLayer::GetLayerValueFromName(_backLayer)) * (1LL << 32) + _backOrder;
    const long long front = static_cast<long long>(SortingLayer::GetLayerValueFromName(_frontLayer)) * (1LL << 32) + _frontOrder;
    return value > back && value <= front;
}

Bounds SpriteMask::bounds() const {
    if (!_sprite) return Renderer::bounds();
    Bounds local = _sprite->bounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 lo = local.Min(), hi = local.Max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::Zero());
    for (int i = 0; i < 4; ++i) out.Encapsulate(m.MultiplyPoint3x4(Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, 0)));
    return out;
}

}  // namespace engine
