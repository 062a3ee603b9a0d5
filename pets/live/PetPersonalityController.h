#pragma once
// The pet's reactions and personality. For now it stands in: made with the pet, it holds
// nothing but the pet it belongs to.

class PetController;

class PetPersonalityController {
public:
    void Initialize(PetController* pet) { _pet = pet; }
    // The pet's destruction step.
    void OnDestroy() { _pet = nullptr; }
    PetController* Pet() const { return _pet; }

private:
    PetController* _pet = nullptr;
};
