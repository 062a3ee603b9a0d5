#pragma once
// The grooming place ("PetGrooming"), for the pet of the destination field "pet"; its parent is the
// habitat. For now a stand-in.

#include "places/framework/PetPlaceStandIn.h"

namespace Grooming {

class GroomingLocation : public PetPlaceStandIn {
public:
    void Terminate() override {}
};

}  // namespace Grooming
