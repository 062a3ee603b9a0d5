/*
 * Registers the wash during static initialization under the scene name "PetWash", with a cancel
 * button, its music and a light blue background; WashLocation supplies the behaviour.
 */
#include "care/wash/WashLocation.h"

#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<WashLocation>({.Scene = "PetWash",
                                                                 .NavigationStyle = NavigationButtonType::Cancel,
                                                                 .MusicId = MusicId::Music_GameUpbeat,
                                                                 .Background = engine::Color(0.5f, 0.8f, 0.98f, 1.0f)});
}  // namespace
