#pragma once
// An environment object. For now it stands in with what pets need of it: the object that moves
// with it (MoveTarget) and the engaged-object protocol, in which no object engages a pet.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PetController;

class EnvObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> MoveTargetOverride;

    // MoveTargetOverride when set, else this object.
    engine::GameObject* MoveTarget() const {
        engine::GameObject* target = MoveTargetOverride.Get();
        return target != nullptr ? target : gameObject();
    }
    virtual bool Engageable() const { return false; }
    virtual void Engage(PetController*, bool /*immediate*/) {}
    virtual void Disengage(PetController*, bool /*immediate*/) {}
};
