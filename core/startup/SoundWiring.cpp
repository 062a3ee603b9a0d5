// Wires the sound components' lookups: the pet above an animated object, and the current place.

#include <optional>

#include "content/audio/SoundHooks.h"
#include "engine/core/Transform.h"
#include "pets/live/PetController.h"

namespace {

const bool kSoundHooksWired = [] {
    SoundHooks::SetPetWeight([](engine::GameObject* animated) -> std::optional<PetWeight> {
        engine::Transform* parent = animated->transform()->parent();
        const PetController* pet = parent ? parent->GetComponentInParent<PetController>() : nullptr;
        if (!pet) return std::nullopt;
        return pet->Data().Weight;
    });
    // LocationManager has no current place yet; once it has, wire it here:
    //     SoundHooks::SetCurrentPlace([] { ...CurrentLocation: IsActive, Cam... });
    return true;
}();

}  // namespace
