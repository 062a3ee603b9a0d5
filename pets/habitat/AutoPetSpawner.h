#pragma once
// Decoration: one given pet built at this object once the app has started, registered with the
// active scroll scene as soon as there is one, its drop shadow shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class PetController;

class AutoPetSpawner : public engine::Component {
public:
    // Scene data.
    std::string PetId;
    bool AI = false;
    bool Movable = false;

    PetController* Pet() const { return _pet.Get(); }

protected:
    void Awake() override;

private:
    engine::Routine Create();

    engine::Ref<PetController> _pet;
};
