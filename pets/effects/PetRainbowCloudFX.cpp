/*
 * Lays a rainbow texture over the pet's body material and takes it off again. PlayPetFX remembers
 * the pet's own overlay and animates the fade; the end of a fade-out leads to Despawn, which goes
 * through ResetPetFX to put the overlay back. Destruction by other means reaches the same reset
 * through OnDestroy.
 */
#include "pets/effects/PetRainbowCloudFX.h"

#include <string>

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "pets/effects/PetFootprintFX.h"
#include "pets/effects/PetWetFeetFX.h"
#include "pets/live/PetController.h"

void PetRainbowCloudFX::Start() {
    _pet = GetComponentInParent<PetController>(true);
    // Comes after the lookup, since PlayPetFX returns at once without a pet.
    FadeOutFX();
    for (const auto& footprint : FootprintFXs)
        if (footprint) footprint->StartRoutine(footprint->Initialize());
}

void PetRainbowCloudFX::PlayPetFX(bool fadeIn) {
    if (!_pet) return;
    auto material = PetWetFeetFX::BodyMaterial(_pet.Get());
    if (!material) return;
    if (_animateFX) _animateFX->Kill();
    _animateFX.reset();
    _petFXMat = material;
    // A second play finds the rainbow already on the material; saving it then would lose the pet's
    // own texture.
    if (material->GetTexture("_OverlayTex") != RainbowTex) _origTex = material->GetTexture("_OverlayTex");
    material->SetTexture("_OverlayTex", RainbowTex);
    material->SetTextureScale("_OverlayTex", engine::Vector2(3.0f, 3.0f));
    std::weak_ptr<engine::Material> weak = material;
    engine::Ref<PetRainbowCloudFX> self(this);
    _animateFX = LumoTween::StepFunction(
        [weak, fadeIn](float v) {
            // At v = 0.25 a fade-in writes 0.75 and a fade-out 0.25.
            if (auto m = weak.lock()) m->SetFloat("_OverlayFade", fadeIn ? 1.0f - v : v);
        },
        1.0f, EaseType::Linear,
        [self, fadeIn] {
            if (!fadeIn && self && self->_pet && self->_petFXMat) self->Despawn();
        },
        0.0f, "AnimatePetCloudFX_" + std::to_string(_pet->GetInstanceID()));
}

void PetRainbowCloudFX::ResetPetFX() {
    if (_animateFX) _animateFX->Kill();
    _animateFX.reset();
    if (_petFXMat) {
        _petFXMat->SetTexture("_OverlayTex", _origTex);
        _petFXMat->SetTextureScale("_OverlayTex", engine::Vector2(1.0f, 1.0f));
        _petFXMat->SetFloat("_OverlayFade", 1.0f);
        // Emptied so that the reset from OnDestroy after a Despawn changes nothing more.
        _petFXMat.reset();
    }
}

void PetRainbowCloudFX::Despawn() {
    ResetPetFX();
    _pet = nullptr;
    engine::Object::Destroy(gameObject());
}

