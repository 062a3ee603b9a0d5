#pragma once
// MinMaxCurve: a particle setting given as a constant, a random value between two constants, a
// curve, or a random value between two curves. Curves are read over 0..1 (a system's normalised
// time, or a particle's age over its lifetime) and scaled by curveMultiplier. `lerp` in 0..1
// picks where between the two constants or curves a value lies; each particle keeps its own.
//
//     main.startSize = MinMaxCurve(0.2f, 0.5f);           // random per particle
//     sizeOverLifetime.size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 0));

#include "engine/animation/AnimationCurve.h"

namespace engine {

enum class MinMaxCurveMode { Constant, TwoConstants, Curve, TwoCurves };

class MinMaxCurve {
public:
    MinMaxCurve() = default;
    MinMaxCurve(float constant);  // implicit, as a plain number reads
    MinMaxCurve(float min, float max);
    MinMaxCurve(float multiplier, AnimationCurve curve);
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max);

    float Evaluate(float time, float lerp = 0.5f) const;

    MinMaxCurveMode mode = MinMaxCurveMode::Constant;
    // The constant of Constant mode is constantMax.
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    // The curve of Curve mode is curveMax.
    AnimationCurve curveMin;
    AnimationCurve curveMax;
    float curveMultiplier = 1.0f;

    float constant() const { return constantMax; }
    void SetConstant(float value) {
        mode = MinMaxCurveMode::Constant;
        constantMin = constantMax = value;
    }
    // True when every time and lerp give the same value (a constant, or two equal constants).
    bool IsConstant() const;
};

}  // namespace engine
