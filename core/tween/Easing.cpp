/*
 * Computes eased values by moving from start towards end by a factor worked out from the progress.
 * The arithmetic of each tabled curve lives in one template, which both the scalar member
 * functions and the vector table use. The two tables are indexed by the number of the EaseType
 * member, so the enum, both tables and kCurveCount have to change together. Clerp and Spring stand
 * outside the tables and are called directly.
 */
#include "core/tween/Easing.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kElasticPeriod = 0.3f;
// A quarter of the period, so ElasticWave is -1 at 0; the elastic curves need that to meet their
// end or midpoint.
constexpr float kElasticShift = 0.075f;
// Sets how far the Back curves overshoot: with this value EaseOutBack peaks about 10 percent of
// the range past the end.
constexpr float kBackS = 1.70158f;
// 1.70158 * 1.525 in single precision.
constexpr float kBackInOutS = 2.5949094f;

// NaN fails both comparisons and is returned as it is.
float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

// The bounce shape for progress in 0..1.
float Bounce(float t) {
    // All four arcs share the factor 7.5625, which is 2.75 squared, so this one reaches exactly 1
    // at t = 1 / 2.75, where the next takes over.
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        // The arc dips to 0.75 at its centre. Its edges lie 0.5 / 2.75 away, where the square adds
        // 0.25 and brings it back to 1.
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    // The last and shallowest arc: at t = 1 the offset is 0.125 / 2.75, the square adds 0.015625
    // and the sum is 1. Changing one lift or centre alone would make the curve jump.
    return 7.5625f * t * t + 0.984375f;
}

// The input is a distance in progress, and the wave repeats every 0.3 of it. At a = 0 the angle is
// minus a quarter turn, giving -1.
float ElasticWave(float a) { return std::sin((a - kElasticShift) * (2.0f * kPi) / kElasticPeriod); }

// Each curve once, for a number or a vector: the vector form runs the same operations on each
// component, so both give the same bits, and works out the branch and the transcendental
// function once.

template <class T>
T LinearOf(const T& start, const T& end, float value) {
    // With start 10 and end 20, a progress of 1.5 gives 20 rather than 25.
    return start + (end - start) * Clamp01(value);
}

template <class T>
T EaseInQuadOf(const T& start, const T& end, float value) {
    // The product runs from left to right, scaling the range twice. Squaring the progress first
    // could round differently and change the last bits of the result.
    return start + (end - start) * value * value;
}

template <class T>
T EaseOutQuadOf(const T& start, const T& end, float value) {
    // The factor equals 1 - (1 - value) squared: a progress of 0.5 gives -0.5 * -1.5 = 0.75.
    return start + (end - start) * (-value * (value - 2.0f));
}

template <class T>
T EaseInOutQuadOf(const T& start, const T& end, float value) {
    const T c = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * u * u;
    // Here u runs from 1 to 2. At u = 1 the factor is -0.5 * (0 - 1) = 0.5, the value the first
    // half ends on, so the halves join without a step.
    return start + c * (-0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f));
}

template <class T>
T EaseInCubicOf(const T& start, const T& end, float value) {
    return start + (end - start) * value * value * value;
}

template <class T>
T EaseOutCubicOf(const T& start, const T& end, float value) {
    const float t = value - 1.0f;
    // The shifted t runs from -1 to 0 and its cube keeps the sign, so adding 1 gives 0 to 1: a
    // progress of 0.5 gives -0.125 + 1 = 0.875.
    return start + (end - start) * (t * t * t + 1.0f);
}

template <class T>
T EaseInOutCubicOf(const T& start, const T& end, float value) {
    const T c = end - start;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * u * u * u;
    // Moves the second half to -1..0, so that the cube starts at -1 and the factor at 0.5 * (-1 +
    // 2) = 0.5. A progress of 0.75 gives u = -0.5 and a factor of 0.9375.
    u -= 2.0f;
    return start + c * 0.5f * (u * u * u + 2.0f);
}

template <class T>
T EaseInQuartOf(const T& start, const T& end, float value) {
    return start + (end - start) * value * value * value * value;
}

template <class T>
T EaseOutQuartOf(const T& start, const T& end, float value) {
    const float t = value - 1.0f;
    // An even power loses the sign of t, so the curve is turned over by negation instead of by
    // adding 1 as in the cubic: a progress of 0.5 gives -(0.0625 - 1) = 0.9375.
    return start + (end - start) * -(t * t * t * t - 1.0f);
}

template <class T>
T EaseInOutQuartOf(const T& start, const T& end, float value) {
    const T c = end - start;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * u * u * u * u;
    u -= 2.0f;
    // The negative factor again makes up for the even power: u = -1 gives -0.5 * (1 - 2) = 0.5,
    // and u = 0 gives 1.
    return start + c * (-0.5f * (u * u * u * u - 2.0f));
}

template <class T>
T EaseInQuintOf(const T& start, const T& end, float value) {
    // The odd power keeps the sign, so a progress below 0 moves away from end, while the quartic
    // form moves towards it.
    return start + (end - start) * value * value * value * value * value;
}

template <class T>
T EaseOutQuintOf(const T& start, const T& end, float value) {
    const float t = value - 1.0f;
    return start + (end - start) * (t * t * t * t * t + 1.0f);
}

template <class T>
T EaseInOutQuintOf(const T& start, const T& end, float value) {
    const T c = end - start;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * u * u * u * u * u;
    u -= 2.0f;
    // The same join as in the cubic: u = -1 gives 0.5 and u = 0 gives 1. A progress of 0.75 gives
    // 0.5 * (-0.03125 + 2) = 0.984375.
    return start + c * 0.5f * (u * u * u * u * u + 2.0f);
}

template <class T>
T EaseInSineOf(const T& start, const T& end, float value) {
    // Uses the first quarter turn of the cosine, which falls from 1 to 0: a progress of 0.5 gives
    // about 1 - 0.707 = 0.293.
    return start + (end - start) * (1.0f - std::cos(value * (kPi / 2.0f)));
}

template <class T>
T EaseOutSineOf(const T& start, const T& end, float value) {
    return start + (end - start) * std::sin(value * (kPi / 2.0f));
}

template <class T>
T EaseInOutSineOf(const T& start, const T& end, float value) {
    // Over half a turn the cosine falls from 1 to -1, so the factor climbs from 0 to 1 and needs
    // no branch at the midpoint.
    return start + (end - start) * (-0.5f * (std::cos(kPi * value) - 1.0f));
}

template <class T>
T EaseInExpoOf(const T& start, const T& end, float value) {
    // A progress of 0 gives 2 to the power -10, about 0.00098 of the range, so the curve starts
    // slightly past start; a progress of 1 gives exactly 1.
    return start + (end - start) * std::pow(2.0f, 10.0f * (value - 1.0f));
}

template <class T>
T EaseOutExpoOf(const T& start, const T& end, float value) {
    // The mirror case: exact at progress 0, but about 0.00098 of the range short of end at
    // progress 1.
    return start + (end - start) * (1.0f - std::pow(2.0f, -10.0f * value));
}

template <class T>
T EaseInOutExpoOf(const T& start, const T& end, float value) {
    const T c = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
    // Both halves give 0.5 at u = 1. The outer ends miss by half of 2 to the power -10, about
    // 0.0005 of the range.
    return start + c * 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
}

template <class T>
T EaseInCircOf(const T& start, const T& end, float value) {
    // Follows a quarter circle: a progress of 0.6 gives 1 - 0.8 = 0.2. The progress has to stay
    // within -1..1, since beyond that the root is taken of a negative number and yields NaN.
    return start + (end - start) * -(std::sqrt(1.0f - value * value) - 1.0f);
}

template <class T>
T EaseOutCircOf(const T& start, const T& end, float value) {
    const float t = value - 1.0f;
    // The root is real for t in -1..1, that is for a progress of 0..2.
    return start + (end - start) * std::sqrt(1.0f - t * t);
}

template <class T>
T EaseInOutCircOf(const T& start, const T& end, float value) {
    const T c = end - start;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * (-0.5f * (std::sqrt(1.0f - u * u) - 1.0f));
    // Without this shift the root would get a negative number for u above 1. A progress of 0.7
    // gives u = -0.6 and a factor of 0.5 * (0.8 + 1) = 0.9.
    u -= 2.0f;
    return start + c * 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
}

template <class T>
T EaseInBounceOf(const T& start, const T& end, float value) {
    // Runs the bounce backwards and upside down, so the small bounces come first and the long rise
    // last.
    return start + (end - start) * (1.0f - Bounce(1.0f - value));
}

template <class T>
T EaseOutBounceOf(const T& start, const T& end, float value) {
    return start + (end - start) * Bounce(value);
}

template <class T>
T EaseInOutBounceOf(const T& start, const T& end, float value) {
    const T c = end - start;
    // Each half plays a whole bounce at double speed and half height. Bounce(0) is 0, so both
    // halves give 0.5 at the middle.
    if (value < 0.5f) return start + c * 0.5f * (1.0f - Bounce(1.0f - value * 2.0f));
    return start + c * (0.5f * Bounce(value * 2.0f - 1.0f) + 0.5f);
}

template <class T>
T EaseInBackOf(const T& start, const T& end, float value) {
    // The bracket is negative until the progress passes about 0.63, so the value first backs away
    // from start: a progress of 0.5 gives about -0.088 of the range.
    return start + (end - start) * value * value * ((kBackS + 1.0f) * value - kBackS);
}

template <class T>
T EaseOutBackOf(const T& start, const T& end, float value) {
    const float t = value - 1.0f;
    return start + (end - start) * (t * t * ((kBackS + 1.0f) * t + kBackS) + 1.0f);
}

template <class T>
T EaseInOutBackOf(const T& start, const T& end, float value) {
    const T c = end - start;
    // The larger constant makes up for the halving of each half's height, which keeps the
    // overshoot at about 10 percent of the whole range.
    const float s = kBackInOutS;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * (u * u * ((s + 1.0f) * u - s));
    u -= 2.0f;
    return start + c * 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

template <class T>
T EaseInElasticOf(const T& start, const T& end, float value) {
    // Without this test the formula would give about -0.0005 of the range at progress 0 instead of
    // start itself.
    if (value == 0.0f) return start;
    if (value == 1.0f) return end;
    const float a = value - 1.0f;
    return start + (end - start) * -(std::pow(2.0f, 10.0f * a) * ElasticWave(a));
}

template <class T>
T EaseOutElasticOf(const T& start, const T& end, float value) {
    if (value == 0.0f) return start;
    if (value == 1.0f) return end;
    // The wave dies away as the power shrinks. At progress 0.15 the wave is 1 and the power about
    // 0.354, so the value lies about 35 percent of the range past end.
    return start + (end - start) * (std::pow(2.0f, -10.0f * value) * ElasticWave(value) + 1.0f);
}

template <class T>
T EaseInOutElasticOf(const T& start, const T& end, float value) {
    if (value == 0.0f) return start;
    const float u = value * 2.0f;
    if (u == 2.0f) return end;
    const T c = end - start;
    // Measures from the midpoint, so the swing is largest there and decays towards both ends. At a
    // = 0 the wave is -1 and both branches give 0.5.
    const float a = u - 1.0f;
    if (u < 1.0f) return start + c * (-0.5f * std::pow(2.0f, 10.0f * a) * ElasticWave(a));
    return start + c * (0.5f * std::pow(2.0f, -10.0f * a) * ElasticWave(a) + 1.0f);
}

}  // namespace

// In the order of EaseType.
const Easing::Function Easing::kFunctions[Easing::kCurveCount] = {
    &Easing::Linear,
    &Easing::EaseInQuad,
    &Easing::EaseOutQuad,
    &Easing::EaseInOutQuad,
    &Easing::EaseInCubic,
    &Easing::EaseOutCubic,
    &Easing::EaseInOutCubic,
    &Easing::EaseInQuart,
    &Easing::EaseOutQuart,
    &Easing::EaseInOutQuart,
    &Easing::EaseInQuint,
    &Easing::EaseOutQuint,
    &Easing::EaseInOutQuint,
    &Easing::EaseInSine,
    &Easing::EaseOutSine,
    &Easing::EaseInOutSine,
    &Easing::EaseInExpo,
    &Easing::EaseOutExpo,
    &Easing::EaseInOutExpo,
    &Easing::EaseInCirc,
    &Easing::EaseOutCirc,
    &Easing::EaseInOutCirc,
    &Easing::EaseInBounce,
    &Easing::EaseOutBounce,
    &Easing::EaseInOutBounce,
    &Easing::EaseInBack,
    &Easing::EaseOutBack,
    &Easing::EaseInOutBack,
    &Easing::EaseInElastic,
    &Easing::EaseOutElastic,
    &Easing::EaseInOutElastic,
};
// Has to keep the order of kFunctions, so that one EaseType picks the same curve in both tables.
// The entries share one type, so the compiler would accept two swapped ones.
const Easing::VectorFunction Easing::kVectorFunctions[Easing::kCurveCount] = {
    &LinearOf<engine::Vector3>,
    &EaseInQuadOf<engine::Vector3>,
    &EaseOutQuadOf<engine::Vector3>,
    &EaseInOutQuadOf<engine::Vector3>,
    &EaseInCubicOf<engine::Vector3>,
    &EaseOutCubicOf<engine::Vector3>,
    &EaseInOutCubicOf<engine::Vector3>,
    &EaseInQuartOf<engine::Vector3>,
    &EaseOutQuartOf<engine::Vector3>,
    &EaseInOutQuartOf<engine::Vector3>,
    &EaseInQuintOf<engine::Vector3>,
    &EaseOutQuintOf<engine::Vector3>,
    &EaseInOutQuintOf<engine::Vector3>,
    &EaseInSineOf<engine::Vector3>,
    &EaseOutSineOf<engine::Vector3>,
    &EaseInOutSineOf<engine::Vector3>,
    &EaseInExpoOf<engine::Vector3>,
    &EaseOutExpoOf<engine::Vector3>,
    &EaseInOutExpoOf<engine::Vector3>,
    &EaseInCircOf<engine::Vector3>,
    &EaseOutCircOf<engine::Vector3>,
    &EaseInOutCircOf<engine::Vector3>,
    &EaseInBounceOf<engine::Vector3>,
    &EaseOutBounceOf<engine::Vector3>,
    &EaseInOutBounceOf<engine::Vector3>,
    &EaseInBackOf<engine::Vector3>,
    &EaseOutBackOf<engine::Vector3>,
    &EaseInOutBackOf<engine::Vector3>,
    &EaseInElasticOf<engine::Vector3>,
    &EaseOutElasticOf<engine::Vector3>,
    &EaseInOutElasticOf<engine::Vector3>,
};
// Stops the build when a curve is appended to the enum without raising the count. It can't notice
// a changed order, nor a table with too few entries, whose tail would be null pointers.
static_assert(Easing::kCurveCount == static_cast<int>(EaseType::EaseInOutElastic) + 1);

// Calls the scalar curve once for each component. A bare nullptr fits this overload and the next
// equally well and won't compile, so pass a typed pointer.
engine::Vector3 Easing::EaseVector(Function function, const engine::Vector3& start, const engine::Vector3& end,
                                   float value) {
    if (!function) return start;
    return {function(start.x, end.x, value), function(start.y, end.y, value), function(start.z, end.z, value)};
}

engine::Vector3 Easing::EaseVector(VectorFunction function, const engine::Vector3& start, const engine::Vector3& end,
                                   float value) {
    return function ? function(start, end, value) : start;
}

// These wrappers take plain floats by value, which is the signature Function needs; the templates
// take references, so their addresses wouldn't fit kFunctions.
float Easing::Linear(float start, float end, float value) { return LinearOf(start, end, value); }
float Easing::EaseInQuad(float start, float end, float value) { return EaseInQuadOf(start, end, value); }
float Easing::EaseOutQuad(float start, float end, float value) { return EaseOutQuadOf(start, end, value); }
float Easing::EaseInOutQuad(float start, float end, float value) { return EaseInOutQuadOf(start, end, value); }
float Easing::EaseInCubic(float start, float end, float value) { return EaseInCubicOf(start, end, value); }
float Easing::EaseOutCubic(float start, float end, float value) { return EaseOutCubicOf(start, end, value); }
float Easing::EaseInOutCubic(float start, float end, float value) { return EaseInOutCubicOf(start, end, value); }
float Easing::EaseInQuart(float start, float end, float value) { return EaseInQuartOf(start, end, value); }
float Easing::EaseOutQuart(float start, float end, float value) { return EaseOutQuartOf(start, end, value); }
float Easing::EaseInOutQuart(float start, float end, float value) { return EaseInOutQuartOf(start, end, value); }
float Easing::EaseInQuint(float start, float end, float value) { return EaseInQuintOf(start, end, value); }
float Easing::EaseOutQuint(float start, float end, float value) { return EaseOutQuintOf(start, end, value); }
float Easing::EaseInOutQuint(float start, float end, float value) { return EaseInOutQuintOf(start, end, value); }
float Easing::EaseInSine(float start, float end, float value) { return EaseInSineOf(start, end, value); }
float Easing::EaseOutSine(float start, float end, float value) { return EaseOutSineOf(start, end, value); }
float Easing::EaseInOutSine(float start, float end, float value) { return EaseInOutSineOf(start, end, value); }
float Easing::EaseInExpo(float start, float end, float value) { return EaseInExpoOf(start, end, value); }
float Easing::EaseOutExpo(float start, float end, float value) { return EaseOutExpoOf(start, end, value); }
float Easing::EaseInOutExpo(float start, float end, float value) { return EaseInOutExpoOf(start, end, value); }
float Easing::EaseInCirc(float start, float end, float value) { return EaseInCircOf(start, end, value); }
float Easing::EaseOutCirc(float start, float end, float value) { return EaseOutCircOf(start, end, value); }
float Easing::EaseInOutCirc(float start, float end, float value) { return EaseInOutCircOf(start, end, value); }
float Easing::EaseInBounce(float start, float end, float value) { return EaseInBounceOf(start, end, value); }
float Easing::EaseOutBounce(float start, float end, float value) { return EaseOutBounceOf(start, end, value); }
float Easing::EaseInOutBounce(float start, float end, float value) { return EaseInOutBounceOf(start, end, value); }
float Easing::EaseInBack(float start, float end, float value) { return EaseInBackOf(start, end, value); }
float Easing::EaseOutBack(float start, float end, float value) { return EaseOutBackOf(start, end, value); }
float Easing::EaseInOutBack(float start, float end, float value) { return EaseInOutBackOf(start, end, value); }
float Easing::EaseInElastic(float start, float end, float value) { return EaseInElasticOf(start, end, value); }
float Easing::EaseOutElastic(float start, float end, float value) { return EaseOutElasticOf(start, end, value); }
float Easing::EaseInOutElastic(float start, float end, float value) { return EaseInOutElasticOf(start, end, value); }

float Easing::Clerp(float start, float end, float value) {
    const float d = end - start;
    // From 350 to 10 the difference is -340, so the angle moves by 360 - 350 + 10 = 20 and ends at
    // 370.
    if (d < -180.0f) return start + (360.0f - start + end) * value;
    // From 10 to 350 it moves down by 20 and ends at -10. Just one turn is corrected, so the short
    // way holds for angles up to 540 apart; a difference of exactly 180 goes straight.
    if (d > 180.0f) return start - (360.0f - end + start) * value;
    return start + d * value;
}

float Easing::Spring(float start, float end, float value) {
    // The clamp also keeps the base of the power below from going negative, which would give NaN
    // with the exponent 2.2.
    const float t = Clamp01(value);
    // The sine speeds up with t while its power factor fades to 0. At t = 1 just t and a last
    // factor of 1 remain, so f is 1; at t = 0 it is 0.
    const float f = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                    (1.0f + 1.2f * (1.0f - t));
    return start + (end - start) * f;
}
