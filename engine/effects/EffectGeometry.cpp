/*
 * Starts one renderer's geometry for a camera and appends quads to it. Begin comes before AddQuad,
 * because it clears whatever an earlier use left in the buffers.
 */
#include "engine/effects/EffectGeometry.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void EffectGeometry::Begin(const Renderer& renderer, const Camera& camera) {
    Clear();
    material = renderer.sharedMaterial();
    sortingLayerName = renderer.sortingLayerName();
    sortingOrder = renderer.sortingOrder();
    source = Ref<const Component>(&renderer);
    const Transform* cam = camera.transform();
    // Depth runs along the view direction and is not a distance: from a camera at the origin
    // looking along +z, an object at (3, 0, 10) gets 10.
    cameraDepth = Vector3::Dot(renderer.transform()->position() - cam->position(), cam->forward());
}

void EffectGeometry::AddQuad(const Vector3& p00, const Vector3& p10, const Vector3& p11, const Vector3& p01,
                             const Color& color) {
    // Indices count from the vertices already present: a second quad has base 4 and adds (4,5,6)
    // and (4,6,7).
    int base = static_cast<int>(vertices.size());
    vertices.push_back({p00, Vector2(0.0f, 0.0f), color});
    vertices.push_back({p10, Vector2(1.0f, 0.0f), color});
    vertices.push_back({p11, Vector2(1.0f, 1.0f), color});
    vertices.push_back({p01, Vector2(0.0f, 1.0f), color});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace engine
