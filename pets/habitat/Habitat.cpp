#include "pets/habitat/Habitat.h"

#include <algorithm>

void Habitat::AddPet(PetController* pet) {
    if (pet != nullptr && std::find(_pets.begin(), _pets.end(), pet) == _pets.end()) _pets.push_back(pet);
}

void Habitat::RemovePet(PetController* pet) { _pets.erase(std::remove(_pets.begin(), _pets.end(), pet), _pets.end()); }
