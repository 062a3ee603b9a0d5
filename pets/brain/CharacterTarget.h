#pragma once
// A pet as a target.

#include "engine/core/Ref.h"
#include "pets/brain/ActionTarget.h"

class PetController;

class CharacterTarget : public ActionTarget {
public:
    explicit CharacterTarget(PetController* target) : Target(target) {}

    engine::Ref<PetController> Target;

    TargetType Type() const override { return TargetType::CHARACTER; }
    // The pet's position (zero once it is gone).
    engine::Vector3 GetPos() const override;
    // The pet object's name, or "<null>".
    std::string ToString() const override;
    bool IsGone() const override { return !Target; }
};
