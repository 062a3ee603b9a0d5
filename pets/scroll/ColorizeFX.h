#pragma once
// Tints a group of particle effects (the scene's splash): each emitter's start colour and the
// named colour properties of its renderer's material, then plays it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ParticleSystem;
}

class ColorizeFX : public engine::Component {
public:
    // Scene data.
    std::vector<std::string> ShaderColorProps{"_TintColor", "_EmisColor"};
    std::vector<engine::Ref<engine::ParticleSystem>> FXs;

    void SetColor(const engine::Color& color);
};
