#pragma once
// A completed activity on the house tile: one "Habitat_Activity" event (Activity_Name, the pet's
// catalogue name when a pet takes part, the points and "Habitat" "Home") to every sink, counted
// for the play session; and the meter's award, not blocking, from the viewport point of a world
// position seen through the current place's camera.

#include <string>

#include "content/saves/ProgressType.h"
#include "engine/math/Vector3.h"

class PetController;

class HabitatActivity {
public:
    // pet: null for an activity without one (no "Pet_Name").
    static void Record(const std::string& activity, const PetController* pet, int points);
    static void AddProgress(ProgressType type, const engine::Vector3& worldPosition);
    // The meter's points for an award of that size.
    static int Points(ProgressType type);
};
