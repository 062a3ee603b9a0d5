#pragma once
// One pet gathered by the party: whether it dances in it and whether it sits in the bathroom.
// The pet is a Ref, so a pet gone meanwhile is skipped.

#include "engine/core/Ref.h"
#include "pets/live/PetController.h"

struct PetPartyRecord {
    PetPartyRecord(PetController* pet, bool inParty, bool inBathroom)
        : _pet(pet), _inParty(inParty), _inBathroom(inBathroom) {}

    engine::Ref<PetController> _pet;
    bool _inParty = false;
    bool _inBathroom = false;
};
