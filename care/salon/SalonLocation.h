#pragma once
// The salon ("PetSalon"), where the pet of the destination field "pet" is coloured; its parent is
// the habitat. When it exits it asks the habitat to let that pet react on its intro. For now a
// stand-in.

#include "places/framework/PetPlaceStandIn.h"

class SalonLocation : public PetPlaceStandIn {
protected:
    void OnExit() override;
};
