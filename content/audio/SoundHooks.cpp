/*
 * Holds two replaceable lookups and answers empty while they are not set, so callers need no check
 * of their own.
 */
#include "content/audio/SoundHooks.h"

SoundHooks::PlaceLookup& SoundHooks::PlaceHook() {
    // Built on first use, so wiring works even from another file's static initialisation.
    static PlaceLookup lookup;
    return lookup;
}

SoundHooks::PetWeightLookup& SoundHooks::WeightHook() {
    static PetWeightLookup lookup;
    return lookup;
}

void SoundHooks::SetCurrentPlace(PlaceLookup lookup) { PlaceHook() = std::move(lookup); }

std::optional<SoundHooks::Place> SoundHooks::CurrentPlace() {
    const PlaceLookup& lookup = PlaceHook();
    return lookup ? lookup() : std::nullopt;
}

void SoundHooks::SetPetWeight(PetWeightLookup lookup) { WeightHook() = std::move(lookup); }

std::optional<PetWeight> SoundHooks::PetWeightOf(engine::GameObject* animated) {
    const PetWeightLookup& lookup = WeightHook();
    // The lookup is called only with an object, so it need not handle null itself.
    return lookup && animated ? lookup(animated) : std::nullopt;
}
