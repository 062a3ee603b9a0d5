/*
 * Looks the position up on every call, so a moving object is followed.
 */
#include "pets/brain/GameObjectTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::Vector3 GameObjectTarget::GetPos() const {
    return Target ? Target->transform()->position() : engine::Vector3::Zero();
}
