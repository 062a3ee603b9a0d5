#pragma once
// The cave race ("PetCaveRace"), raced by the pet of the destination field "pet"; its parent is
// the habitat. When it exits it asks the habitat to let that pet react on its intro. For now a
// stand-in.

#include "places/framework/PetPlaceStandIn.h"

namespace CaveRace {

class CaveRaceLocation : public PetPlaceStandIn {
public:
    void Terminate() override {}

protected:
    void OnExit() override;
};

}  // namespace CaveRace
