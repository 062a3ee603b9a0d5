/*
 * Blends a pet's rim glow and emission from one tier's settings to another's, then lets the higher
 * tiers pulse. ChangeTier sets the goal, starts the loads and stamps the start time; Update moves
 * the values on each frame and makes the new tier current when the blend ends. The particle loads
 * answer through callbacks, which look at _nextTier, not CurrentTier, to decide whether the
 * particles are still wanted.
 */
#include "pets/effects/PetTierFX.h"

#include <algorithm>

#include "content/assets/AssetManager.h"
#include "core/managers/Manager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

// With CurrentTier at Tier1 the closing ChangeTier returns at once, as _nextTier is Tier1 already.
// With Tier2 it requests the assets and blends from tier 2 to tier 2, so the glow holds steady for
// GlowDuration before the pulse begins.
void PetTierFX::Start() {
    // 1. The tier-1 settings are the material's own, without emission.
    _materialProperty = engine::MaterialPropertyBlock();
    if (Mesh)
        if (auto material = Mesh->sharedMaterial()) {
            // Read before ChangeTier can swap in the emissive material, so tier 1 keeps the look
            // of the first material.
            _defaultPetMaterialSettings.RimColor = material->GetColor("_RimColor");
            _defaultPetMaterialSettings.RimStrength = material->GetFloat("_RimStrength");
            _defaultPetMaterialSettings.RimPower = material->GetFloat("_RimPower");
            _defaultPetMaterialSettings.RimMin = material->GetFloat("_RimMin");
            _defaultPetMaterialSettings.RimMax = material->GetFloat("_RimMax");
        }
    _defaultPetMaterialSettings.EmissionPower = 0.0f;
    // 2. The emission of the higher tiers is fixed.
    GlowSettingsTier2.EmissionPower = 0.333f;
    GlowSettingsTier3.EmissionPower = 0.9f;
    _currentPetMaterialSettings = _defaultPetMaterialSettings;
    // 3.
    ChangeTier(CurrentTier);
}

const PetMaterialSettings& PetTierFX::SettingsOf(Tier tier) const {
    switch (tier) {
        case Tier::Tier3: return GlowSettingsTier3;
        case Tier::Tier2: return GlowSettingsTier2;
        default: return _defaultPetMaterialSettings;
    }
}

// A request is compared with the goal, not with CurrentTier: asking for tier 2 again during a
// blend to tier 2 does not restart it, while asking for tier 1 in that blend is carried out
// although CurrentTier is still Tier1.
void PetTierFX::ChangeTier(Tier newTier) {
    // 1.
    if (newTier == _nextTier) return;
    // 2. From the tier shown now.
    _currentPetMaterialSettings = SettingsOf(CurrentTier);
    if (newTier == Tier::Tier2 || newTier == Tier::Tier3) {
        // 3. The target, the emissive material once, the particles that are missing.
        _targetPetMaterialSettings = SettingsOf(newTier);
        AssetManager* assets = Manager::AssetManager();
        // The flag is set before the load answers and is not cleared again, so the material is
        // requested at most once, even if the load fails. A return to tier 1 keeps the emissive
        // material and blends its emission to 0.
        if (!_materialSwappedForEmissive) {
            _materialSwappedForEmissive = true;
            if (assets == nullptr) {
                engine::Log::Warning("[PetTierFX] No asset manager for " + EmissivePetMaterial_Asset);
            } else {
                engine::Ref<PetTierFX> self(this);
                const std::string key = EmissivePetMaterial_Asset;
                assets->LoadAsset<engine::Material>(key, [self, key](AsyncResult, std::shared_ptr<engine::Material> loaded) {
                    if (!self) return;
                    if (!loaded) {
                        engine::Log::Warning("[PetTierFX] Could not load " + key + "; the material stays");
                        return;
                    }
                    // A copy of its own that keeps the model's skin.
                    auto material = engine::Material::Copy(*loaded);
                    if (self->Mesh)
                        if (auto previous = self->Mesh->sharedMaterial()) material->SetMainTexture(previous->mainTexture());
                    self->EmissivePetMaterial = material;
                    if (self->Mesh) self->Mesh->SetSharedMaterial(material);
                });
            }
        }
        if (!_tier2Particles && !_tier2Pending) LoadParticles(Tier2FX_Asset, false);
        // Tier 3 uses both particle sets, so a jump from tier 1 to 3 asks for two templates. A
        // pending load is not repeated: going 2, 1, 2 during one load still places a single
        // emitter.
        if (newTier == Tier::Tier3 && !_tier3Particles && !_tier3Pending) LoadParticles(Tier3FX_Asset, true);
    } else {
        // 4. Back to the material's own look, without particles.
        _targetPetMaterialSettings = _defaultPetMaterialSettings;
        if (_tier2Particles) engine::Object::Destroy(_tier2Particles->gameObject());
        if (_tier3Particles) engine::Object::Destroy(_tier3Particles->gameObject());
        _tier2Particles = nullptr;
        _tier3Particles = nullptr;
    }
    // 5.
    _nextTier = newTier;
    _pulsingGlow = false;  // the blend writes alone; the pulse starts again at its end
    _updatingGlowForNewTier = true;
    _updateGlowTime = engine::Time::time();
}

void PetTierFX::LoadParticles(const std::string& key, bool tier3) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Warning("[PetTierFX] No asset manager for " + key);
        return;
    }
    (tier3 ? _tier3Pending : _tier2Pending) = true;
    engine::Ref<PetTierFX> self(this);
    assets->LoadAsset<engine::ObjectTemplate>(key, [self, key, tier3](AsyncResult, std::shared_ptr<engine::ObjectTemplate> loaded) {
        if (!self) return;
        (tier3 ? self->_tier3Pending : self->_tier2Pending) = false;
        // The pending flag is down by now, so after a failure a later tier change may ask again.
        if (!loaded) {
            engine::Log::Warning("[PetTierFX] Could not load " + key + "; no particles");
            return;
        }
        // Back at tier 1 meanwhile (or placed already): nothing to add.
        if (self->_nextTier == Tier::Tier1 || (tier3 ? self->_tier3Particles : self->_tier2Particles)) return;
        engine::GameObject* made = loaded->Instantiate(self->transform());
        if (made == nullptr) return;
        engine::ParticleSystem* emitter = made->GetComponentInChildren<engine::ParticleSystem>(true);
        if (emitter == nullptr) {
            engine::Log::Warning("[PetTierFX] " + key + " holds no particles");
            engine::Object::Destroy(made);
            return;
        }
        // Only a skinned mesh lends its shape; for another renderer, or none, the cast gives null
        // and the emitter keeps the template's shape.
        if (auto* skin = dynamic_cast<engine::SkinnedMeshRenderer*>(self->Mesh.Get())) emitter->shape().mesh = skin->sharedMesh();
        if (self->Mesh)
            if (engine::Transform* parent = self->Mesh->transform()->parent()) {
                emitter->transform()->SetParent(parent, false);
                emitter->transform()->SetLocalScale(parent->localScale());
            }
        (tier3 ? self->_tier3Particles : self->_tier2Particles) = emitter;
    });
}

void PetTierFX::Apply(const PetMaterialSettings& settings) {
    _materialProperty.SetColor("_RimColor", settings.RimColor);
    _materialProperty.SetFloat("_RimStrength", settings.RimStrength);
    _materialProperty.SetFloat("_RimPower", settings.RimPower);
    _materialProperty.SetFloat("_RimMin", settings.RimMin);
    _materialProperty.SetFloat("_RimMax", settings.RimMax);
    _materialProperty.SetFloat("_EmissionPower", settings.EmissionPower);
    if (Mesh) Mesh->SetPropertyBlock(_materialProperty);
}

void PetTierFX::Update() {
    // 1. The keys.
    constexpr struct {
        engine::KeyCode Key;
        Tier To;
        const char* Line;
    } kKeys[] = {{engine::KeyCode::Alpha1, Tier::Tier1, "Updating to Tier 1"},
                 {engine::KeyCode::Alpha2, Tier::Tier2, "Updating to Tier 2"},
                 {engine::KeyCode::Alpha3, Tier::Tier3, "Updating to Tier 3"}};
    // Keys are handled in the order 1, 2, 3, so with several pressed in one frame the highest
    // decides. The line is logged even when ChangeTier ignores the request.
    for (const auto& key : kKeys)
        if (engine::Input::GetKeyDown(key.Key)) {
            ChangeTier(key.To);
            engine::Log::Info(key.Line);
        }
    const float now = engine::Time::time();
    // 2. The blend.
    if (_updatingGlowForNewTier) {
        // With GlowDuration 2 and a start at 10 s, 11 s gives 0.5 and 12.1 s gives 1.05, clamped
        // to 1 for the blend so that it ends on the target values. A duration of 0 or less
        // finishes within this Update.
        const float raw = GlowDuration > 0.0f ? (now - _updateGlowTime) / GlowDuration : 1.0f;
        const float a = std::clamp(raw, 0.0f, 1.0f);
        Apply(PetMaterialSettings::Lerp(_currentPetMaterialSettings, _targetPetMaterialSettings, a));
        if (raw >= 1.0f) {
            _updatingGlowForNewTier = false;
            CurrentTier = _nextTier;
            _currentPetMaterialSettings = _targetPetMaterialSettings;
            _pulsingGlow = CurrentTier != Tier::Tier1;
            _lastPulseTime = now;
        }
    }
    // 3. The pulse.
    if (_pulsingGlow) {
        // With GlowDuration 2 a pulse lasts 4 s. On the default curve, 2 s in gives p = 0.5 and g
        // = 1: rim power and strength stand 2 above the tier's values and the emission is 0.
        const float p = GlowDuration > 0.0f ? (now - _lastPulseTime) / (2.0f * GlowDuration) : 1.0f;
        const float g = GlowCurve.Evaluate(p);
        _materialProperty.SetFloat("_RimPower", _currentPetMaterialSettings.RimPower + g * RimPowerPulseOffset);
        _materialProperty.SetFloat("_RimStrength", _currentPetMaterialSettings.RimStrength + g * RimPowerPulseOffset);
        _materialProperty.SetFloat("_EmissionPower", _currentPetMaterialSettings.EmissionPower * (1.0f - g));
        if (Mesh) Mesh->SetPropertyBlock(_materialProperty);
        if (p >= 1.0f) _lastPulseTime = now;
    }
}
