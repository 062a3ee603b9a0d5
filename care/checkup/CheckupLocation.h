#pragma once
// The vet check-up ("PetCheckup"), for the pet of the destination field "pet"; its parent is the
// habitat. For now a stand-in.

#include "places/framework/PetPlaceStandIn.h"

namespace Checkup {

class CheckupLocation : public PetPlaceStandIn {
public:
    void Terminate() override {}
};

}  // namespace Checkup
