#pragma once
// What the sound components ask of the layers above them, through lookups that the start-up
// wires: the current place (whether it is active, and its camera) and the weight class of the
// pet that an animated object belongs to. Unwired, there is no current place and no pet.

#include <functional>
#include <optional>

#include "content/tables/PetsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class SoundHooks {
public:
    struct Place {
        bool active = false;                 // entered and not leaving
        engine::Ref<engine::Camera> camera;  // the place's camera, if any
    };
    // The current place, or nothing before any place exists.
    using PlaceLookup = std::function<std::optional<Place>()>;
    // The weight class of the pet found on the animated object's parent or further up.
    using PetWeightLookup = std::function<std::optional<PetWeight>(engine::GameObject* animated)>;

    static void SetCurrentPlace(PlaceLookup lookup);
    static std::optional<Place> CurrentPlace();
    static void SetPetWeight(PetWeightLookup lookup);
    static std::optional<PetWeight> PetWeightOf(engine::GameObject* animated);

private:
    static PlaceLookup& PlaceHook();
    static PetWeightLookup& WeightHook();
};
