#pragma once
// The rainbow cloud's mark on a pet (an object under the pet): a tiled rainbow over the whole
// body ("_OverlayTex" at scale (3, 3), "_OverlayFade" 1 hidden to 0 shown) and footprints. Each
// hit (FadeOutFX) shows it again for Time; then it fades out over 1 second and is removed at
// the end of that fade. The material's own overlay comes back when it goes.

#include <memory>
#include <vector>

#include "pets/effects/PetLingeringFX.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine
class LumoTweenSet;
class PetController;
class PetFootprintFX;

class PetRainbowCloudFX : public PetLingeringFX {
public:
    // Scene data.
    std::shared_ptr<engine::Texture> RainbowTex;

    void PlayPetFX(bool fadeIn) override;
    void ResetPetFX();
    void Despawn() override;

    PetController* Pet() const { return _pet.Get(); }

protected:
    void Start() override;
    void OnDestroy() override { ResetPetFX(); }

private:
    std::shared_ptr<LumoTweenSet> _animateFX;
    engine::Ref<PetController> _pet;
    std::shared_ptr<engine::Material> _petFXMat;
    std::shared_ptr<engine::Texture> _origTex;
};
