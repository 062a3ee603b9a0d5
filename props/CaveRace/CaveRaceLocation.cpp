/*
 * Registers the cave race scene with its music and background, and passes its pet on to the next
 * place on exit.
 */
#include "props/CaveRace/CaveRaceLocation.h"

#include "core/managers/Manager.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
// The constant exists for its initialiser, which adds the table entry during static
// initialisation, without any explicit call.
const bool kRegistered = LocationSceneTable::Add<CaveRace::CaveRaceLocation>({.Scene = "PetCaveRace",
                                                                               .MusicId = MusicId::Music_Arcade,
                                                                               .Background = engine::Color(0.2f, 0.25f, 0.4f, 1.0f)});
}  // namespace

namespace CaveRace {

void CaveRaceLocation::OnExit() {
    if (LocationManager* places = Manager::LocationManager()) places->SetDestinationData("PetReactOnHabitatIntro", Pet());
}

}  // namespace CaveRace
