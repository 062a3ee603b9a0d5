#pragma once
// WorldRenderer: what one camera draws of the world, into its target, clipped to its viewport:
//   1. Meshes (MeshRenderer, SkinnedMeshRenderer) with a depth buffer: opaque ones first,
//      nearest first, writing depth; then transparent ones farthest first, testing depth only.
//      Each sub-mesh with its slot's material and the renderer's property block; lit shaders
//      take the ambient light and the lights per vertex.
//   2. 2D renderers (sprites, text meshes) and the passes' world geometry (particles, trails,
//      lines) by sorting layer, order in the layer, then farther first (ties in the order the
//      renderers were enabled), over the meshes, tested against their depth without writing
//      it; sprite masks mark the stencil first. A geometry's triangles are drawn in their own
//      order.
// Back faces are drawn too (meshes are two-sided).
//
// Triangles are filled row by row: each edge is walked up the rows in exact 1/256-pixel steps,
// so a row's span comes without a test per pixel and triangles that share an edge neither
// overlap nor leave a gap. Depth runs linearly over the screen, every attribute perspective-
// correct.

#include <vector>

#include "engine/render/WorldGeometry.h"

namespace engine {

class Camera;
class RenderTarget;

class WorldRenderer {
public:
    // The depth buffer starts clear for every camera that draws meshes. `geometry`: what the
    // frame renderer's passes collected for this camera (FrameRenderer::CollectWorldGeometry).
    static void Draw(Camera& camera, RenderTarget& target, const std::vector<WorldGeometry>& geometry = {});
};

}  // namespace engine
