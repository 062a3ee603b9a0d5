#pragma once
// A spot where the pet spawner may put a pet: on an object of a habitat tile or of a scene's pet
// container. The first pet placed on a point goes to a priority point (the last one that has
// Priority set, else the first active point).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Habitat;

class PetSpawnPoint : public engine::Component {
public:
    // Scene data.
    bool Priority = false;
    engine::Ref<::Habitat> Habitat;  // the tile the point belongs to; none outside the habitat
};
