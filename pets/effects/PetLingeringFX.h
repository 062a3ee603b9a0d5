#pragma once
// A look on a pet that lingers after its cause: FadeOutFX turns the footprints on and shows the
// look (PlayPetFX(true)) for Time, then fades it (PlayPetFX(false)) with the footprints off while
// the object is active, and FadeOutTime later the effect despawns. StopFadeOutFX ends the
// lingering and the footprints; a FadeOutFX while lingering starts it over.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

class PetFootprintFX;

class PetLingeringFX : public engine::Component {
public:
    // Scene data.
    float Time = 10.0f;
    float FadeOutTime = 5.0f;
    std::vector<engine::Ref<PetFootprintFX>> FootprintFXs;

    void FadeOutFX();
    void StopFadeOutFX();
    virtual void PlayPetFX(bool fadeIn) = 0;
    virtual void Despawn() = 0;

    bool Lingering() const { return _timer.IsRunning(); }

protected:
    void Footprints(bool on);

private:
    engine::Routine Linger();

    engine::RoutineHandle _timer;
};
