/*
 * Writes a texture, a fade and a world position to the pet's body material and keeps the position
 * in step with the effect's object. PlayPetFX starts the fade in either direction, Update follows
 * the pet, and both Despawn and OnDestroy take the look back through ResetPetFX.
 */
#include "pets/effects/PetWetFeetFX.h"

#include <string>

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "pets/effects/PetFootprintFX.h"
#include "pets/live/PetController.h"

std::shared_ptr<engine::Material> PetWetFeetFX::BodyMaterial(const PetController* pet) {
    if (pet == nullptr) return nullptr;
    if (pet->BodyMesh) return pet->BodyMesh->sharedMaterial();
    if (pet->BodySkin) return pet->BodySkin->sharedMaterial();
    return nullptr;
}

void PetWetFeetFX::Start() {
    _petController = GetComponentInParent<PetController>(true);
    _hadPet = static_cast<bool>(_petController);
    PlayPetFX(true);
    for (const auto& footprint : FootprintFXs)
        if (footprint) footprint->StartRoutine(footprint->Initialize());
}

void PetWetFeetFX::Update() {
    // _hadPet tells a pet that has gone from one that was never found; without it, an effect
    // started with no pet would remove itself at its first Update.
    if (_hadPet && !_petController) {
        Despawn();
        return;
    }
    UpdatePetFX();
}

float PetWetFeetFX::Fade() const {
    auto material = BodyMaterial(_petController.Get());
    return material ? material->GetFloat("_BottomUpTexFade") : 0.0f;
}

void PetWetFeetFX::PlayPetFX(bool fadeIn) {
    // Only a repeated fade-in is ignored, so a look that is already showing does not start again
    // from 0.
    if (!_petController || (fadeIn && _petFXShown)) return;
    if (_animatePetFX) _animatePetFX->Kill();
    _animatePetFX.reset();
    _petFXMat = BodyMaterial(_petController.Get());
    if (!_petFXMat) return;
    // Set after the material check, so that a play that found no material can be tried again.
    _petFXShown = fadeIn;
    _petFXMat->SetTexture("_BottomUpTex", RainbowTex);
    std::weak_ptr<engine::Material> material = _petFXMat;
    _animatePetFX = LumoTween::StepFunction(
        [material, fadeIn](float v) {
            if (auto m = material.lock()) m->SetFloat("_BottomUpTexFade", fadeIn ? v : 1.0f - v);
        },
        1.0f, EaseType::Linear, {}, 0.0f, "AnimatePetPaintFX_" + std::to_string(GetInstanceID()));
    UpdatePetFX();
}

void PetWetFeetFX::UpdatePetFX() {
    if (!_petController || !_petFXMat) return;
    const engine::Vector3 at = transform()->position();
    _petFXMat->SetVector("_BottomUpWorldPos", engine::Vector4(at.x, at.y, at.z, 0.0f));
}

void PetWetFeetFX::Renew() {
    // A linger still running would otherwise go on to fade out the renewed look.
    StopFadeOutFX();
    PlayPetFX(true);
    Footprints(true);
}

void PetWetFeetFX::ResetPetFX() {
    if (_petFXMat) {
        _petFXMat->SetFloat("_BottomUpTexFade", 0.0f);
        _petFXMat->SetTexture("_BottomUpTex", nullptr);
        // With the reference gone, a later OnDestroy leaves the material alone, which by then may
        // carry the next effect's texture.
        _petFXMat.reset();
    }
    if (_animatePetFX) _animatePetFX->Kill();
    _animatePetFX.reset();
    _petFXShown = false;
}

void PetWetFeetFX::Despawn() {
    ResetPetFX();
    // Pet and flag are cleared so that an Update before the actual destruction does not despawn
    // again.
    _petController = nullptr;
    _hadPet = false;
    engine::Object::Destroy(gameObject());
}

