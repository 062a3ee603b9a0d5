#pragma once
// The live pet's component, on the pet's root object above its animated model. For now it
// carries only the pet's table row (Data), which a built pet always has.

#include "content/tables/PetsData.h"
#include "engine/core/Component.h"

class PetController : public engine::Component {
public:
    const PetData& Data() const { return _data; }
    void SetData(PetData data);

private:
    PetData _data;
};
