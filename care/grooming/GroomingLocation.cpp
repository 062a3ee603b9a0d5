#include "care/grooming/GroomingLocation.h"

#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<Grooming::GroomingLocation>({.Scene = "PetGrooming",
                                                                 .NavigationStyle = NavigationButtonType::Cancel,
                                                                 .MusicId = MusicId::Music_GameBouncy,
                                                                 .Background = engine::Color(0.7f, 0.9f, 0.75f, 1.0f)});
}  // namespace
