#pragma once
// The rainbow cloud's mark on a pet (an object under the pet): a tiled rainbow over the whole
// body ("_OverlayTex" at scale (3, 3), "_OverlayFade" 1 hidden to 0 shown) and footprints. Each
// hit (FadeOutFX) shows it again for Time; then it fades out over 1 second and is removed at
// the end of that fade. The material's own overlay comes back when it goes.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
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

class PetRainbowCloudFX : public engine::Component {
public:
    // Scene data.
    float Time = 10.0f;
    float FadeOutTime = 5.0f;
    std::vector<engine::Ref<PetFootprintFX>> FootprintFXs;
    std::shared_ptr<engine::Texture> RainbowTex;

    void FadeOutFX();
    void StopFadeOutFX();
    void PlayPetFX(bool fadeIn);
    void ResetPetFX();
    void Despawn();

    PetController* Pet() const { return _pet.Get(); }

protected:
    void Start() override;
    void OnDestroy() override { ResetPetFX(); }

private:
    engine::Routine Linger();
    void Footprints(bool on);

    engine::RoutineHandle _timer;
    std::shared_ptr<LumoTweenSet> _animateFX;
    engine::Ref<PetController> _pet;
    std::shared_ptr<engine::Material> _petFXMat;
    std::shared_ptr<engine::Texture> _origTex;
};
