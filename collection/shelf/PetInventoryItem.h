#pragma once
// The touch marker of a shelf pet: a box collider on layer 17 that ties the pet to its shelf
// index and catalogue id. The shelf sets both right after making the marker a child of the pet.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

class PetInventoryItem : public engine::Component {
public:
    static constexpr int kLayer = 17;

    // Template data.
    engine::Ref<engine::BoxCollider> PetCollider;

    int InventoryId() const { return _inventoryId; }
    void SetInventoryId(int id) { _inventoryId = id; }
    const std::string& PetId() const { return _petId; }
    void SetPetId(const std::string& id) { _petId = id; }

private:
    int _inventoryId = 0;
    std::string _petId;
};
