/*
 * Runs the lingering as one routine whose look and removal come from the subclass. FadeOutFX stops
 * the old routine first, so two never count down together.
 */
#include "pets/effects/PetLingeringFX.h"

#include "engine/core/GameObject.h"
#include "pets/effects/PetFootprintFX.h"

void PetLingeringFX::FadeOutFX() {
    StopFadeOutFX();
    if (gameObject()->activeInHierarchy()) _timer = StartRoutine(Linger());
}

engine::Routine PetLingeringFX::Linger() {
    Footprints(true);
    PlayPetFX(true);
    co_await engine::WaitSeconds(Time);
    if (gameObject()->activeInHierarchy()) {
        Footprints(false);
        PlayPetFX(false);
    }
    // With the default times, Despawn comes 10 + 5 = 15 seconds after the start.
    co_await engine::WaitSeconds(FadeOutTime);
    Despawn();
}

void PetLingeringFX::StopFadeOutFX() {
    if (_timer.IsRunning()) StopRoutine(_timer);
    _timer = {};
    Footprints(false);
}

void PetLingeringFX::Footprints(bool on) {
    for (const auto& footprint : FootprintFXs)
        if (footprint) footprint->PlayFootprintFX(on);
}
