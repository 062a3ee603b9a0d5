/*
 * Registers the salon scene and passes its pet on when the place exits.
 */
#include "care/salon/SalonLocation.h"

#include "core/managers/Manager.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<SalonLocation>({.Scene = "PetSalon",
                                                                 .NavigationStyle = NavigationButtonType::Cancel,
                                                                 .MusicId = MusicId::Music_Coloring,
                                                                 .Background = engine::Color(0.96f, 0.6f, 0.75f, 1.0f)});
}  // namespace

// The pet is left as destination data under a key for the habitat to read; without a location
// manager nothing is passed on.
void SalonLocation::OnExit() {
    if (LocationManager* places = Manager::LocationManager()) places->SetDestinationData("PetReactOnHabitatIntro", Pet());
}
