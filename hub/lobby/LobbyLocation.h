#pragma once
// The lobby ("Lobby"), the hub whose doors lead to the habitat, the theater and the gallery; its
// parent is the title place. For now a stand-in that loads the lobby's sounds as it initialises
// (and gives them back when it is terminated) and plays its ambience loop while it is active.

#include "places/framework/LocationStandIn.h"

class LobbyLocation : public LocationStandIn {
public:
    static constexpr const char* kSoundLabel = "Lobby";

    std::string Parent() const override { return "Landing"; }
    void Terminate() override;

protected:
    engine::Routine Prepare() override;

private:
    bool _soundsLoaded = false;
};
