#pragma once
// ParticleSystemRenderer: how the particle system on the same object is drawn: each live
// particle as a quad of its current size (times the largest axis of the system's scale) and
// colour, facing the camera (Billboard, turned by the particle's rotation) or stretched along
// its velocity (Stretch: lengthScale times its size plus velocityScale times its speed, its
// size wide), with the renderer's material, sorted among the 2D renderers by sorting layer and
// order. A ParticleSystem adds one when it awakes
// unless its object has one.
//
// BuildGeometry gives the quads for one camera, farthest first (see EffectGeometry).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/effects/EffectGeometry.h"

namespace engine {

class Camera;
class Material;

enum class ParticleSystemRenderMode { Billboard, Stretch };

class ParticleSystemRenderer : public Component {
public:
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    ParticleSystemRenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(ParticleSystemRenderMode mode) { _renderMode = mode; }
    // Stretch only. Defaults 2 and 0.
    float lengthScale() const { return _lengthScale; }
    void SetLengthScale(float scale) { _lengthScale = scale; }
    float velocityScale() const { return _velocityScale; }
    void SetVelocityScale(float scale) { _velocityScale = scale; }
    // Default "Default".
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& layer) { _sortingLayerName = layer; }
    // Higher draws later (on top) within the sorting layer. Default 0.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Fills `out` (cleared first) with what this renderer draws for `camera`; false when that is
    // nothing (no system on the object, or no live particle).
    bool BuildGeometry(const Camera& camera, EffectGeometry& out) const;

private:
    std::shared_ptr<Material> _material;
    ParticleSystemRenderMode _renderMode = ParticleSystemRenderMode::Billboard;
    float _lengthScale = 2.0f;
    float _velocityScale = 0.0f;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace engine
