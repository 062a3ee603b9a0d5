#pragma once
// EffectGeometry: what one effects renderer (particles, trail, line) draws for one camera, ready
// for the frame renderer: world-space triangles with a colour and uv per vertex, the material,
// and the 2D sorting keys. The renderer draws the triangles in list order (they come sorted back
// to front inside a particle system) after sorting whole geometries by sorting layer, order in
// layer, then cameraDepth (farther first), as it sorts sprites.
//
// Layout: particles are quads of four vertices each, in the order (uv) (0,0), (1,0), (1,1),
// (0,1), with triangles (0,1,2) and (0,2,3); strips (trails and lines) have two vertices per
// point (uv v 0 on one side, 1 on the other) and two triangles per segment, then their caps
// as fans.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Material;

struct EffectGeometry {
    struct Vertex {
        Vector3 position;  // world space
        Vector2 uv;
        Color color = Color::White();
    };

    std::vector<Vertex> vertices;
    std::vector<int> triangles;  // three vertex indices each
    std::shared_ptr<Material> material;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Distance of the renderer's object in front of the camera.
    float cameraDepth = 0.0f;
    // The renderer that made it.
    Ref<const Component> source;

    bool empty() const { return triangles.empty(); }
    void Clear() {
        vertices.clear();
        triangles.clear();
    }
    // Appends a quad of four corners (see Layout).
    void AddQuad(const Vector3& p00, const Vector3& p10, const Vector3& p11, const Vector3& p01, const Color& color);
};

}  // namespace engine
