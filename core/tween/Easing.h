#pragma once
// Easing curves: each maps (start, end, progress) to an eased value.

#include <cstdint>

#include "engine/math/Vector3.h"


// The curves, in this fixed numbering (data and tween clips store the numbers).
enum class EaseType : int32_t {
    Linear = 0,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};

// All curves compute in single precision and return start + (end - start) * f(value).
// Only Linear and Spring clamp the progress to 0..1; the others extrapolate beyond it.
class Easing {
public:
    // (startValue, endValue, value) -> eased value; value is the progress.
    using Function = float (*)(float startValue, float endValue, float value);
    // The same curve on each component of a vector at once, with the same result as Function
    // on each component.
    using VectorFunction = engine::Vector3 (*)(const engine::Vector3& startValue, const engine::Vector3& endValue,
                                               float value);

    static constexpr int kCurveCount = 31;

    // The curve of a member; none (nullptr) for a value outside 0..30.
    static Function EaseFunction(EaseType type) { return Known(type) ? kFunctions[static_cast<int>(type)] : nullptr; }
    static VectorFunction EaseVectorFunction(EaseType type) {
        return Known(type) ? kVectorFunctions[static_cast<int>(type)] : nullptr;
    }
    static bool Known(EaseType type) { return static_cast<uint32_t>(type) < static_cast<uint32_t>(kCurveCount); }

    // Applies the curve to x, y and z; none gives start.
    static engine::Vector3 EaseVector(Function function, const engine::Vector3& start, const engine::Vector3& end,
                                      float value);
    static engine::Vector3 EaseVector(VectorFunction function, const engine::Vector3& start,
                                      const engine::Vector3& end, float value);

    static float Linear(float start, float end, float value);
    static float EaseInQuad(float start, float end, float value);
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    // The Expo curves have no special case at the ends (about 0.001 of the range off).
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    static float EaseInOutCirc(float start, float end, float value);
    static float EaseInBounce(float start, float end, float value);
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    static float EaseInBack(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);
    static float EaseInOutBack(float start, float end, float value);
    // Elastic curves: period 0.3, shift 0.075, amplitude equal to the range, in both
    // halves of the InOut curve; the ends are tested by exact equality.
    static float EaseInElastic(float start, float end, float value);
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);

    // Angles in degrees, the short way round; neither clamped nor wrapped into 0..360.
    static float Clerp(float start, float end, float value);
    // Overshoots the end and settles on it at 1; progress clamped to 0..1.
    static float Spring(float start, float end, float value);

private:
    static const Function kFunctions[kCurveCount];
    static const VectorFunction kVectorFunctions[kCurveCount];
};
