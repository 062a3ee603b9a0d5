#pragma once
// EffectDrawing: the frame renderer's way into the effects. Collect gives, for one camera, the
// geometry of every enabled ParticleSystemRenderer, TrailRenderer and LineRenderer of the
// active objects on a layer the camera draws, in scene and hierarchy order, leaving out those
// with nothing to draw. The frame renderer sorts them among its other 2D renderers (sorting
// layer, order in layer, then farther first by cameraDepth) and draws each one's triangles in
// their own order. Collecting reads the scene and changes nothing. The effects module
// registers it as the frame renderer's "Effects" pass (FrameRenderer::Pass::worldGeometry).

#include <vector>

#include "engine/effects/EffectGeometry.h"

namespace engine {

class Camera;

class EffectDrawing {
public:
    static std::vector<EffectGeometry> Collect(const Camera& camera);
};

}  // namespace engine
