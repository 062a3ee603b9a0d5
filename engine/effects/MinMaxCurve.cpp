/*
 * Gives a number from a constant or a curve, either alone or as a pair to blend between. Evaluate
 * switches on the mode and reads only the fields that mode uses.
 */
#include "engine/effects/MinMaxCurve.h"

namespace engine {

// Both constants take the value, so a later switch to TwoConstants gives the same result for any
// finite lerp.
MinMaxCurve::MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}

MinMaxCurve::MinMaxCurve(float min, float max) : mode(MinMaxCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve curve)
    : mode(MinMaxCurveMode::Curve), curveMax(std::move(curve)), curveMultiplier(multiplier) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
    : mode(MinMaxCurveMode::TwoCurves), curveMin(std::move(min)), curveMax(std::move(max)), curveMultiplier(multiplier) {}

float MinMaxCurve::Evaluate(float time, float lerp) const {
    switch (mode) {
        case MinMaxCurveMode::Constant:
            return constantMax;
        case MinMaxCurveMode::TwoConstants:
            // Time plays no part: 2 and 6 with lerp 0.25 give 3. A lerp outside 0..1 extrapolates.
            return constantMin + (constantMax - constantMin) * lerp;
        case MinMaxCurveMode::Curve:
            return curveMax.Evaluate(time) * curveMultiplier;
        case MinMaxCurveMode::TwoCurves: {
            float a = curveMin.Evaluate(time), b = curveMax.Evaluate(time);
            // The blend comes before the scale: curve values 1 and 3, lerp 0.5 and multiplier 2
            // give 4.
            return (a + (b - a) * lerp) * curveMultiplier;
        }
    }
    return constantMax;
}

bool MinMaxCurve::IsConstant() const {
    // A flat curve does not count as constant; only the constants are compared.
    return mode == MinMaxCurveMode::Constant || (mode == MinMaxCurveMode::TwoConstants && constantMin == constantMax);
}

}  // namespace engine
