#pragma once
// ParticleSystemRenderer: how the particle system on the same object is drawn: each live
// particle as a quad of its current size (times the largest axis of the system's scale) and
// colour, facing the camera (Billboard, turned by the particle's rotation) or stretched along
// its velocity (Stretch: lengthScale times its size plus velocityScale times its speed, its
// size wide), with the renderer's first material (the particle shaders: "Particles/Alpha
// Blended", "Particles/Additive", "Particles/Emissive"), sorted among the 2D renderers by
// sorting layer and order (a Renderer). A ParticleSystem adds one when it awakes unless its
// object has one.
//
// BuildGeometry gives the quads for one camera, farthest first (see EffectGeometry).

#include "engine/effects/EffectGeometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

enum class ParticleSystemRenderMode { Billboard, Stretch };

class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(ParticleSystemRenderMode mode) { _renderMode = mode; }
    // Stretch only. Defaults 2 and 0.
    float lengthScale() const { return _lengthScale; }
    void SetLengthScale(float scale) { _lengthScale = scale; }
    float velocityScale() const { return _velocityScale; }
    void SetVelocityScale(float scale) { _velocityScale = scale; }

    // Fills `out` (cleared first) with what this renderer draws for `camera`; false when that is
    // nothing (no system on the object, or no live particle).
    bool BuildGeometry(const Camera& camera, EffectGeometry& out) const;

    // Around the live particles and their sizes (empty at the object when none lives).
    Bounds bounds() const override;
    std::string TypeLabel() const override { return "ParticleSystemRenderer"; }

private:
    ParticleSystemRenderMode _renderMode = ParticleSystemRenderMode::Billboard;
    float _lengthScale = 2.0f;
    float _velocityScale = 0.0f;
};

}  // namespace engine
