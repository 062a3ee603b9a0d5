/*
 * Eases values toward a target and does small number work. The three Smoothed functions differ
 * only in the interpolation they call; each takes its step from SmoothingFraction. RandomChance
 * and RemapValue stand alone.
 */
#include "core/util/MathUtils.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

float MathUtils::SmoothingFraction(float smoothing, float deltaTime) {
    // With smoothing 0.5, one frame of 1/15 s gives 0.5; two of 1/30 s give about 0.293 each and
    // leave 0.707 * 0.707 = 0.5 as well.
    return 1.0f - std::pow(std::pow(smoothing, 15.0f), deltaTime);
}

engine::Vector3 MathUtils::SmoothedVector(const engine::Vector3& source, const engine::Vector3& destination,
                                          float smoothing, float deltaTime) {
    return engine::Vector3::Lerp(source, destination, SmoothingFraction(smoothing, deltaTime));
}

engine::Quaternion MathUtils::SmoothedRotation(const engine::Quaternion& source,
                                               const engine::Quaternion& destination, float smoothing,
                                               float deltaTime) {
    return engine::Quaternion::Slerp(source, destination, SmoothingFraction(smoothing, deltaTime));
}

float MathUtils::SmoothedFloat(float source, float destination, float smoothing, float deltaTime) {
    return engine::Mathf::Lerp(source, destination, SmoothingFraction(smoothing, deltaTime));
}

bool MathUtils::RandomChance(int32_t perc) {
    perc = engine::Mathf::Clamp(perc, 0, 100);
    // Needed because a draw of 0 would pass the test below.
    if (perc == 0) return false;
    if (perc == 100) return true;
    return engine::Random::Range(0, 100) <= perc;
}

float MathUtils::RemapValue(float value, float startMin, float startMax, float endMin, float endMax) {
    const float width = startMax - startMin;
    // Guards the division below against a zero width.
    if (engine::Mathf::Approximately(width, 0.0f)) return endMin;
    return (value - startMin) / width * (endMax - endMin) + endMin;
}
