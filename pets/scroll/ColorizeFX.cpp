/*
 * Skips lost references and sets a material property only where the material has it, so emitters
 * with different shaders can share one list.
 */
#include "pets/scroll/ColorizeFX.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/render/Material.h"

void ColorizeFX::SetColor(const engine::Color& color) {
    for (const auto& ref : FXs) {
        engine::ParticleSystem* fx = ref.Get();
        if (fx == nullptr) continue;
        fx->main().startColor = color;
        if (auto* renderer = fx->GetComponent<engine::ParticleSystemRenderer>())
            if (auto material = renderer->material())
                for (const std::string& prop : ShaderColorProps)
                    if (material->HasProperty(prop)) material->SetColor(prop, color);
        // Started last, because a start colour applies to particles emitted after it is set.
        fx->Play(true);
    }
}
