/*
 * Registers GalleryLocation for the scene "PetGallery", with its music and background, during
 * static initialization.
 */
#include "photo/gallery/GalleryLocation.h"

#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<GalleryLocation>(
    {.Scene = "PetGallery", .MusicId = MusicId::Music_GameChill, .Background = engine::Color(0.9f, 0.85f, 0.95f, 1.0f)});
}  // namespace
