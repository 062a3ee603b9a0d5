#include "care/feed/FeedLocation.h"

#include "core/managers/Manager.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<FeedLocation>({.Scene = "PetFeed",
                                                                .DisableNavigation = true,
                                                                .NavigationStyle = NavigationButtonType::Cancel,
                                                                .MusicId = MusicId::Music_GameBouncy,
                                                                .Background = engine::Color(0.99f, 0.7f, 0.55f, 1.0f)});
}  // namespace

engine::Routine FeedLocation::Prepare() {
    std::string returnLocation;
    ReadDestination("ReturnLocation", returnLocation);
    if (!returnLocation.empty()) _returnLocation = returnLocation;
    ReadDestination("PetId", _pet);
    if (_pet.empty()) ReadDestination("pet", _pet);
    if (_pet.empty())
        if (LocationManager* places = Manager::LocationManager()) _pet = places->FocusPet;
    co_return;
}

void FeedLocation::OnExit() {
    if (LocationManager* places = Manager::LocationManager()) places->SetDestinationData("FocusPet", _pet);
}
