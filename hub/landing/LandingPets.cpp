/*
 * CreatePets is a coroutine whose single wait is for the next frame.
 */
#include "hub/landing/LandingPets.h"

engine::Routine LandingPets::CreatePets() { co_await engine::NextFrame(); }
