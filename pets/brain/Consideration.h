#pragma once
// One factor of a decider's score: a raw input mapped through [Min, Max] and a response curve.

#include "engine/animation/AnimationCurve.h"
#include "pets/brain/ConsiderationInputType.h"

class Consideration {
public:
    ConsiderationInputType InputType = ConsiderationInputType::NEVER;
    engine::AnimationCurve ResponseCurve;
    float Min = 0.0f;
    float Max = 1.0f;

    // The utility in [0, 1] of a raw input.
    float Evaluate(float input) const;
};
