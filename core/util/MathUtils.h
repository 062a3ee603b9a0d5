#pragma once
// Frame-rate independent smoothing and a few number functions.
//
// Smoothing with factor s (0 < s < 1) over a frame of dt seconds moves by the
// fraction 1 - s^(15 dt): the remaining distance shrinks by s every 1/15 second,
// whatever the frame rate. s = 0 jumps to the destination, s = 1 never moves.

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class MathUtils {
public:
    static engine::Vector3 SmoothedVector(const engine::Vector3& source, const engine::Vector3& destination,
                                          float smoothing, float deltaTime);
    // Spherical interpolation with the smoothing fraction.
    static engine::Quaternion SmoothedRotation(const engine::Quaternion& source,
                                               const engine::Quaternion& destination, float smoothing,
                                               float deltaTime);
    static float SmoothedFloat(float source, float destination, float smoothing, float deltaTime);

    // perc clamped to 0..100; 0 is never, 100 always, otherwise the chance is
    // (perc + 1) in 100.
    static bool RandomChance(int32_t perc);

    // The value mapped from startMin..startMax to endMin..endMax, not clamped; endMin
    // for a start range of (about) zero width.
    static float RemapValue(float value, float startMin, float startMax, float endMin, float endMax);

private:
    static float SmoothingFraction(float smoothing, float deltaTime);
};
