#pragma once
// The photo place ("PetPhoto"), reached through a door of the lobby; its parent is the lobby.
// For now a stand-in.

#include <string>

#include "places/framework/LocationStandIn.h"

class PhotoLocation : public LocationStandIn {
public:
    std::string Parent() const override { return "Lobby"; }
};
