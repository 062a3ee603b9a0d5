/*
 * CreatePets suspends once, until the next frame, and then ends.
 */
#include "hub/LandingPets.h"

engine::Routine LandingPets::CreatePets() { co_await engine::NextFrame(); }
