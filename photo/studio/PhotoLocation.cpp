/*
 * Registers PhotoLocation for the scene "PetPhoto", with its music and background, during static
 * initialization.
 */
#include "photo/studio/PhotoLocation.h"

#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<PhotoLocation>(
    {.Scene = "PetPhoto", .MusicId = MusicId::Music_GameChill, .Background = engine::Color(0.95f, 0.9f, 0.8f, 1.0f)});
}  // namespace
