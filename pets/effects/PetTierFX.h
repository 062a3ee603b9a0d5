#pragma once
// The tier look of a pet model that carries it: rim glow and emission blended over GlowDuration
// to the tier's settings, the emissive material and the tier particles for tiers 2 and 3, and a
// slow pulse (twice GlowDuration) once a higher tier is reached. Keys 1 to 3 switch the tier.
//
// States: idle -> blending (GlowDuration) -> pulsing (tiers 2 and 3) or idle (tier 1). A change
// during a blend starts again from the settings of CurrentTier, which is still the old tier.
// A failed load keeps the previous material or leaves the particles out, with a warning; a
// particle template that arrives after the tier went back to 1 is not placed.

#include <memory>
#include <string>

#include "core/util/EnumUtils.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "pets/effects/PetMaterialSettings.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

class PetTierFX : public engine::Component {
public:
    enum class Tier { Tier1 = 0, Tier2 = 1, Tier3 = 2 };

    // Scene data.
    std::shared_ptr<engine::Material> EmissivePetMaterial;
    Tier CurrentTier = Tier::Tier1;
    engine::Ref<engine::Renderer> Mesh;
    std::string Tier2FX_Asset = "FX_Pet_Tier_2";
    std::string Tier3FX_Asset = "FX_Pet_Tier_3";
    std::string EmissivePetMaterial_Asset = "PetSurfaceShader_Emissive";
    float GlowDuration = 2.0f;
    PetMaterialSettings GlowSettingsTier2;
    PetMaterialSettings GlowSettingsTier3;
    float RimPowerPulseOffset = 2.0f;
    engine::AnimationCurve GlowCurve{{engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f, 0.0f, 0.0f),
                                      engine::Keyframe(1.0f, 0.0f, 0.0f, 0.0f)}};

    void ChangeTier(Tier newTier);

    Tier NextTier() const { return _nextTier; }
    bool Blending() const { return _updatingGlowForNewTier; }
    bool Pulsing() const { return _pulsingGlow; }
    engine::ParticleSystem* Tier2Particles() const { return _tier2Particles.Get(); }
    engine::ParticleSystem* Tier3Particles() const { return _tier3Particles.Get(); }
    const PetMaterialSettings& CurrentSettings() const { return _currentPetMaterialSettings; }
    const PetMaterialSettings& DefaultSettings() const { return _defaultPetMaterialSettings; }
    const engine::MaterialPropertyBlock& Block() const { return _materialProperty; }

protected:
    void Start() override;
    void Update() override;

private:
    const PetMaterialSettings& SettingsOf(Tier tier) const;
    void LoadParticles(const std::string& key, bool tier3);
    void Apply(const PetMaterialSettings& settings);

    bool _materialSwappedForEmissive = false;
    Tier _nextTier = Tier::Tier1;
    PetMaterialSettings _defaultPetMaterialSettings, _targetPetMaterialSettings, _currentPetMaterialSettings;
    engine::MaterialPropertyBlock _materialProperty;
    bool _updatingGlowForNewTier = false;
    float _updateGlowTime = 0.0f;
    bool _pulsingGlow = false;
    float _lastPulseTime = 0.0f;
    bool _tier2Pending = false;
    bool _tier3Pending = false;
    engine::Ref<engine::ParticleSystem> _tier2Particles;
    engine::Ref<engine::ParticleSystem> _tier3Particles;
};
ENUM_NAMES(PetTierFX::Tier, Tier1, Tier2, Tier3)
