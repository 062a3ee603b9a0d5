/*
 * Static initialisation adds LandingLocation to the scene table with its music and background
 * colour.
 */
#include "hub/landing/LandingLocation.h"

#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<LandingLocation>(
    {.Scene = "Landing", .MusicId = MusicId::Music_General, .Background = engine::Color(0.36f, 0.75f, 0.92f, 1.0f)});
}  // namespace
