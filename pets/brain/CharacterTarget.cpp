/*
 * Reads the pet through its Ref at call time; zero is also a real position, so ask IsGone first.
 */
#include "pets/brain/CharacterTarget.h"

#include "engine/core/Transform.h"
#include "pets/live/PetController.h"

engine::Vector3 CharacterTarget::GetPos() const {
    return Target ? Target->transform()->position() : engine::Vector3::Zero();
}

std::string CharacterTarget::ToString() const { return Target ? Target->gameObject()->name() : "<null>"; }
