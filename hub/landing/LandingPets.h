#pragma once
// The two pets of the title screen. For now CreatePets builds nothing: it only takes the
// frame a build would take.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class LandingPets : public engine::Component {
public:
    engine::Routine CreatePets();
};
