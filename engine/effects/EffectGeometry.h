#pragma once
// EffectGeometry: what one effects renderer (particles, trail, line) draws for one camera, the
// frame renderer's WorldGeometry (world-space triangles with a colour and uv per vertex, the
// material and the 2D sorting keys) with the effects' own builders. The triangles come sorted
// back to front inside a particle system; the world renderer keeps their order.
//
// Layout: particles are quads of four vertices each, in the order (uv) (0,0), (1,0), (1,1),
// (0,1), with triangles (0,1,2) and (0,2,3); strips (trails and lines) have two vertices per
// point (uv v 0 on one side, 1 on the other) and two triangles per segment, then their caps
// as fans.

#include "engine/render/WorldGeometry.h"

namespace engine {

class Camera;
class Renderer;

struct EffectGeometry : WorldGeometry {
    // Empties the geometry and takes the renderer's material, sorting keys and source, and its
    // object's depth along the camera's view.
    void Begin(const Renderer& renderer, const Camera& camera);
    // Appends a quad of four corners (see Layout).
    void AddQuad(const Vector3& p00, const Vector3& p10, const Vector3& p11, const Vector3& p01, const Color& color);
};

}  // namespace engine
