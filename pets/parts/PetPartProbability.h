#pragma once
// A part with the sum of the weights of its type up to and including it.

#include "pets/parts/PetPartData.h"

class PetPartProbability {
public:
    PetPartData partDef;
    float cumulativeWeight = 0.0f;
};
