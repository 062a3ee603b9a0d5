#pragma once
// A drop target that leads a pet to a care place (the grooming truck, the check-up cabinet):
// the pet walks to the door's point and, a second later, the place opens with it as destination
// "pet" and focus pet. Only a held pet goes on; the place change unloads the habitat with it.

#include <string>

#include "engine/core/Ref.h"
#include "pets/scroll/DragIntercept.h"

namespace engine {
class Transform;
}
class PetController;

class CareDoorIntercept : public DragIntercept {
public:
    engine::Ref<engine::Transform> _walkToPoint;  // scene data

    // Only clears that movable's drop-target mark.
    void ReleaseObject(SceneMovable* movable) override;

protected:
    // The held pet walks to _walkToPoint; 1 s later, still held, it goes on to the place.
    void WalkIn(const std::string& place);
    // The held pet's id as destination "pet" and focus pet, then the place.
    void GoOn(const std::string& place);
    static void GoToWithPet(const std::string& place, const std::string& petId);
    PetController* HeldPet() const;
};
