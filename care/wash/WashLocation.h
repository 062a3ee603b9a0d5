#pragma once
// The wash ("PetWash"), for the pet of the destination field "pet"; its parent is the
// habitat. For now a stand-in.

#include "places/framework/PetPlaceStandIn.h"

class WashLocation : public PetPlaceStandIn {
public:
    void Terminate() override {}
};
