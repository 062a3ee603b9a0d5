/*
 * Gives the tools their drag cycle: picking one up shows its request, holding it reports the
 * progress of its set, and dropping it sends it home and may finish the cleaning.
 */
#include "care/grooming/GroomingItem.h"

#include "care/grooming/GroomingLocation.h"
#include "care/tools/CareItem.inl"

// The template bodies come from the .inl file and are instantiated here, matching the extern
// declaration in the header.
template class CareItem<Grooming::GroomingLocation, Grooming::GroomingPetEffect, Grooming::GroomingTool,
                        Grooming::GroomingPetEffects::PetEffect>;

namespace Grooming {

void GroomingItem::Awake() {
    CareItem::Awake();
    _frameTime = engine::Time::deltaTime();
}

void GroomingItem::Update() {
    _frameTime = engine::Time::deltaTime();
    FrameStep();
}

void GroomingItem::WhileHeld() {
    if (GroomingPetEffects::PetEffect* set = Group(); set != nullptr && _location) _location->UpdateRequestProgress(set->CompletePercent());
}

void GroomingItem::DragStart(const engine::Vector3&, const engine::Vector3&) {
    PickUp();
    if (_location) _location->ShowRequest(_tool);
    PlayAnimation(true);
}

void GroomingItem::DragEnd(const engine::Vector3&) {
    _dragging = false;
    if (_touchCollider) _touchCollider->SetEnabled(true);
    PlayAnimation(false);
    SetEffectsActive(false, 0.0f);
    if (_rotationObject) _rotationObject->SetLocalRotation(engine::Quaternion::Identity());
    UpdateShadow();
    HopHome();

    if (GroomingLocation* place = _location.Get()) {
        GroomingPetEffects::PetEffect* own = Group();
        GroomingPetEffects* sets = place->PetEffects();
        // The tool looks only at its own set and the leaves; HandleCompleteGrooming then tests the
        // sets as a whole before it changes the state.
        if (own != nullptr && own->CompletePercent() == 1.0f && place->GetGroomingState() == GroomingState::Cleaning && sets != nullptr &&
            sets->LeavesEffect().IsClean())
            place->HandleCompleteGrooming();
    }
    ClearList();
}

}  // namespace Grooming
