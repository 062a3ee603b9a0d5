#pragma once
// The pet's mind. For now it stands in: it only holds the switch of the pet's autonomy.

#include "engine/core/Component.h"

class PetController;

class CharacterBrain : public engine::Component {
public:
    void Initialize(PetController* pet) { _pet = pet; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsEnabled() const { return _enabled; }

private:
    PetController* _pet = nullptr;
    bool _enabled = false;
};
