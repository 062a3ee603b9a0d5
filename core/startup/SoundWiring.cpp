// Wires the sound components' lookups: the pet above an animated object, and the current place.

#include <optional>

#include "content/audio/SoundHooks.h"
#include "core/managers/Manager.h"
#include "engine/core/Transform.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"

namespace {

const bool kSoundHooksWired = [] {
    SoundHooks::SetPetWeight([](engine::GameObject* animated) -> std::optional<PetWeight> {
        // The search starts at the parent, so the animated object itself is left out; an object
        // without a parent yields no weight.
        engine::Transform* parent = animated->transform()->parent();
        const PetController* pet = parent ? parent->GetComponentInParent<PetController>() : nullptr;
        if (!pet) return std::nullopt;
        return pet->Data().Weight;
    });
    SoundHooks::SetCurrentPlace([]() -> std::optional<SoundHooks::Place> {
        const LocationManager* places = Manager::LocationManager();
        const LocationController* place = places ? places->CurrentLocation() : nullptr;
        if (!place) return std::nullopt;
        // The active flag is read at the time of the call, so a caller that needs the present
        // state must ask again instead of keeping the result.
        return SoundHooks::Place{place->IsActive(), engine::Ref<engine::Camera>(place->Cam())};
    });
    return true;
}();

}  // namespace
