#pragma once
// A wet area's look on a pet (an object under the pet): the area's texture rises on the lower
// body ("_BottomUpTex", "_BottomUpTexFade", "_BottomUpWorldPos" of the body material) and the
// footprint emitters leave paw prints. After the pet leaves, FadeOutFX lets the look linger for
// Time, fade out, and FadeOutTime later the effect is gone. An effect whose pet is gone despawns.

#include <memory>
#include <vector>

#include "pets/effects/PetLingeringFX.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "pets/effects/PetWetFeetFXType.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine
class LumoTweenSet;
class PetController;
class PetFootprintFX;

class PetWetFeetFX : public PetLingeringFX {
public:
    // Scene data.
    PetWetFeetFXType FXType = PetWetFeetFXType::None;
    std::shared_ptr<engine::Texture> RainbowTex;

    void PlayPetFX(bool fadeIn) override;
    void UpdatePetFX();
    void ResetPetFX();
    void Despawn() override;
    // Entering a wet area of its type again: the lingering stops and the look shows again.
    void Renew();

    PetController* Pet() const { return _petController.Get(); }
    bool Shown() const { return _petFXShown; }
    // "_BottomUpTexFade" of the pet's body material, 0 without one.
    float Fade() const;
    // The pet's body material: its BodyMesh's, else its BodySkin's; null without either.
    static std::shared_ptr<engine::Material> BodyMaterial(const PetController* pet);

protected:
    void Start() override;
    void Update() override;
    // Destroyed by other means (the pet clearing it), it still takes its look back.
    void OnDestroy() override { ResetPetFX(); }

private:
    bool _hadPet = false;
    engine::Ref<PetController> _petController;
    std::shared_ptr<LumoTweenSet> _animatePetFX;
    std::shared_ptr<engine::Material> _petFXMat;
    bool _petFXShown = false;
};
