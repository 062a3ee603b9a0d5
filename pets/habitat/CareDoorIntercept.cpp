#include "pets/habitat/CareDoorIntercept.h"

#include "core/managers/Manager.h"
#include "core/shadows/ShadowComponent.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Transform.h"
#include "pets/live/PetController.h"
#include "pets/live/PetDrag.h"
#include "pets/scroll/SceneObject.h"
#include "places/framework/LocationManager.h"

void CareDoorIntercept::ReleaseObject(SceneMovable* movable) {
    if (movable != nullptr && movable->InterceptedBy.Get() == this) movable->InterceptedBy = nullptr;
}

PetController* CareDoorIntercept::HeldPet() const {
    auto* drag = dynamic_cast<PetDrag*>(Load());
    return drag != nullptr ? drag->Pet.Get() : nullptr;
}

void CareDoorIntercept::WalkIn(const std::string& place) {
    SceneMovable* movable = Load();
    PetController* pet = HeldPet();
    if (movable == nullptr || pet == nullptr) return;
    // 1. No longer counted as held; the shadow lies where the pet stands.
    movable->InterceptedBy = nullptr;
    if (movable->SceneObject)
        if (ShadowComponent* shadow = movable->SceneObject->Shadow())
            shadow->SetShadow(movable->SceneObject->transform()->position());
    // 2. Walks to the door, untouchable.
    movable->AllowMovement = false;
    pet->EnablePetCollider(false);
    pet->SetNavigationEnabled(true);
    pet->AllowPetInteractNavMeshArea();
    if (_walkToPoint) pet->SetDestination(_walkToPoint->position(), 1.5f, {});
    // 3. A second later, on to the place.
    engine::Ref<CareDoorIntercept> self(this);
    auto wait = LumoTween::CreateSet("intercept", [self, place] {
        if (self) self->GoOn(place);
    });
    wait->Track(0)->AddWait(1.0f);
    wait->Play();
}

void CareDoorIntercept::GoOn(const std::string& place) {
    PetController* pet = HeldPet();
    if (pet == nullptr) return;
    GoToWithPet(place, pet->Id);
}

void CareDoorIntercept::GoToWithPet(const std::string& place, const std::string& petId) {
    LocationManager* places = Manager::LocationManager();
    if (places == nullptr) return;
    places->SetDestinationData("pet", petId);
    places->FocusPet = petId;
    places->GoTo(place);
}
