/*
 * Takes the position from the object's MoveTarget but the name from the object itself, both looked
 * up on every call.
 */
#include "pets/brain/EnvObjectTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "pets/scroll/EnvObject.h"

engine::Vector3 EnvObjectTarget::GetPos() const {
    return Target ? Target->MoveTarget()->transform()->position() : engine::Vector3::Zero();
}

std::string EnvObjectTarget::ToString() const { return Target ? Target->gameObject()->name() : "<null>"; }
