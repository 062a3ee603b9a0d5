/*
 * Tints a spot's pieces at random between two colours, keeps its accessory, and supplies the seed
 * its base class asks for.
 */
#include "care/grooming/GroomingPetEffect.h"

#include <cmath>

#include "care/grooming/Accessory.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"

namespace Grooming {

Accessory* GroomingPetEffect::AttachedAccessory() const { return _attachedAccessory.Get(); }

void GroomingPetEffect::SetAttachedAccessory(Accessory* accessory) { _attachedAccessory = accessory; }

void GroomingPetEffect::SetColor(const engine::Color& color1, const engine::Color& color2) {
    for (const auto& renderer : _renderers) {
        // Rolled before the null check, so a missing renderer still uses up one draw.
        const engine::Color& color = engine::Random::Value() <= 0.7f ? color1 : color2;
        if (!renderer) continue;
        if (std::shared_ptr<engine::Material> material = renderer->material()) material->SetColor("_Color", color);
    }
}

uint64_t GroomingPetEffect::SameSeed() const {
    // Whole seconds: 12.3 and 12.9 both give 12.
    return static_cast<uint64_t>(std::floor(engine::Time::realtimeSinceStartupAsDouble()));
}

}  // namespace Grooming
