#pragma once
// The cave race ("PetCaveRace"), raced by the pet of the destination field "pet"; its parent is
// the habitat. When it exits it asks the habitat to let that pet react on its intro. For now a
// stand-in.

#include <string>

#include "places/framework/LocationStandIn.h"

namespace CaveRace {

class CaveRaceLocation : public LocationStandIn {
public:
    std::string Parent() const override { return "Habitat"; }
    void Terminate() override {}

    const std::string& Pet() const { return _pet; }

protected:
    engine::Routine Prepare() override {
        ReadDestination("pet", _pet);
        co_return;
    }
    void OnExit() override;

private:
    std::string _pet;
};

}  // namespace CaveRace
