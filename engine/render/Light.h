#pragma once
// Light: a directional light (shining along its Transform's forward) or a point light (from its
// position, fading to nothing at `range`), with a colour and an intensity. Lit shaders add the
// light of every enabled light on the layers of its culling mask to the ambient light.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional = 1, Point = 2 };

class Light : public Component {
public:
    LightType type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Default 1.
    float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    // Point lights: default 10.
    float range() const { return _range; }
    void SetRange(float range) { _range = range; }
    // Layers it lights. Default -1 (all).
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    // The enabled lights of the running engine, in the order they were enabled.
    static std::vector<Light*> allEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType _type = LightType::Directional;
    Color _color = Color::White();
    float _intensity = 1.0f;
    float _range = 10.0f;
    int _cullingMask = -1;
};

}  // namespace engine
