#pragma once
// WorldGeometry: triangles in world space that a frame renderer pass hands the world renderer
// for one camera, drawn among the 2D renderers (sprites, text meshes): sorted with them by
// sorting layer, order in the layer, then cameraDepth (farther first), and drawn in list order
// without a depth test, each vertex with its own uv and colour (times the material's colour or
// tint), blended by the material's shader. Without a material, or with an unknown shader, the
// vertex colours blend with straight alpha. The property block of `source`, when it is a
// Renderer, applies over the material.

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

struct WorldGeometry {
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
    // Distance of the source's object in front of the camera.
    float cameraDepth = 0.0f;
    // The component that made it.
    Ref<const Component> source;

    bool empty() const { return triangles.empty(); }
    void Clear() {
        vertices.clear();
        triangles.clear();
    }
};

}  // namespace engine
