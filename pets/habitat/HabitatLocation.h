#pragma once
// The habitat ("Habitat"): the side-scrolling ring of tiles where the pets live; its parent is
// the lobby. For now a stand-in that makes its scroll scene the place manager's active one and
// reads the pet to react on its intro and whether it was left for the colouring station.

#include <string>

#include "engine/core/Ref.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationStandIn.h"

class HabitatLocation : public LocationStandIn {
public:
    engine::Ref<ScrollScene> Scroll;  // scene data

    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}

    const std::string& PetReactOnIntro() const { return _petReactOnIntro; }
    bool FromColoringStation() const { return _coloringStation; }

protected:
    engine::Routine Prepare() override;
    void OnEnter() override { ReadDestination("ColoringStation", _coloringStation); }

private:
    std::string _petReactOnIntro;
    bool _coloringStation = false;
};
