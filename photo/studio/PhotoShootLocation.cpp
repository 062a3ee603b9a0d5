/*
 * Registers PhotoShootLocation with a set-up step that gives it its surface manager, and resets
 * the two photo results whenever the place is entered.
 */
#include "photo/studio/PhotoShootLocation.h"

#include "core/managers/Manager.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<PhotoShootLocation>(
    {.Scene = "PetPhotoShoot", .DisableNavigation = true, .MusicId = MusicId::Music_GameChill,
     .Background = engine::Color(0.2f, 0.2f, 0.25f, 1.0f)},
    [](PhotoShootLocation& studio) {
        studio.Surfaces = engine::GameObject::Create("Surfaces")->AddComponent<::SurfaceManager>();
    });
}  // namespace

void PhotoShootLocation::OnEnter() {
    // Both flags are reset together, so an earlier visit's result cannot reach the gallery.
    if (LocationManager* places = Manager::LocationManager()) {
        places->SetDestinationData("PhotoSuccess", false);
        places->SetDestinationData("InspirationAward", false);
    }
}
