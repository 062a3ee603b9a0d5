#pragma once
// One habitat tile. For now it stands in with the list of pets that belong to it.

#include <vector>

#include "engine/core/Component.h"

class PetController;

class Habitat : public engine::Component {
public:
    void AddPet(PetController* pet);
    void RemovePet(PetController* pet);
    const std::vector<PetController*>& Pets() const { return _pets; }

private:
    std::vector<PetController*> _pets;
};
