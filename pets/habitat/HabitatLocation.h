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

    // A newly unlocked pet walks in, an upgraded one is brought into focus. For now both only
    // remember the pet asked for.
    void SpawnUnlockedPet(const std::string& petId) { _spawnedPet = petId; }
    void FocusUpgradedPet(const std::string& petId) { _focusedPet = petId; }
    const std::string& SpawnedPet() const { return _spawnedPet; }
    const std::string& FocusedPet() const { return _focusedPet; }

protected:
    engine::Routine Prepare() override;
    void OnEnter() override { ReadDestination("ColoringStation", _coloringStation); }

private:
    std::string _petReactOnIntro;
    bool _coloringStation = false;
    std::string _spawnedPet;
    std::string _focusedPet;
};
