#pragma once
// Rest: stop in place and play the idle animation, unless the pet is being dragged.

#include "pets/brain/CharacterAction.h"

class IdleAction : public CharacterAction {
public:
    AnimType IdleAnimState = AnimType::Idle;

    std::unique_ptr<CharacterAction> Clone() const override { return std::make_unique<IdleAction>(*this); }
    const char* KindName() const override { return "IdleAction"; }
    void Begin(PetController* pet) override;
};
