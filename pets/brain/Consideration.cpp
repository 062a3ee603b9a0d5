/*
 * Scales a raw input into curve time, then clamps what the curve returns.
 */
#include "pets/brain/Consideration.h"

#include <algorithm>

float Consideration::Evaluate(float input) const {
    float t = 0.0f;
    // Min 2 and Max 6 turn input 3 into 0.25; equal bounds keep t at 0 instead of dividing by
    // zero.
    if (Min != Max) t = std::clamp((input - Min) / (Max - Min), 0.0f, 1.0f);
    return std::clamp(ResponseCurve.Evaluate(t), 0.0f, 1.0f);
}
