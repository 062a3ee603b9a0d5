#include "core/tween/Easing.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = 0.075f;
constexpr float kBackS = 1.70158f;
// 1.70158 * 1.525 in single precision.
constexpr float kBackInOutS = 2.5949094f;

float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

// The bounce shape for progress in 0..1.
float Bounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float ElasticWave(float a) { return std::sin((a - kElasticShift) * (2.0f * kPi) / kElasticPeriod); }

}  // namespace

Easing::Function Easing::EaseFunction(EaseType type) {
    switch (type) {
        case EaseType::Linear: return &Easing::Linear;
        case EaseType::EaseInQuad: return &Easing::EaseInQuad;
        case EaseType::EaseOutQuad: return &Easing::EaseOutQuad;
        case EaseType::EaseInOutQuad: return &Easing::EaseInOutQuad;
        case EaseType::EaseInCubic: return &Easing::EaseInCubic;
        case EaseType::EaseOutCubic: return &Easing::EaseOutCubic;
        case EaseType::EaseInOutCubic: return &Easing::EaseInOutCubic;
        case EaseType::EaseInQuart: return &Easing::EaseInQuart;
        case EaseType::EaseOutQuart: return &Easing::EaseOutQuart;
        case EaseType::EaseInOutQuart: return &Easing::EaseInOutQuart;
        case EaseType::EaseInQuint: return &Easing::EaseInQuint;
        case EaseType::EaseOutQuint: return &Easing::EaseOutQuint;
        case EaseType::EaseInOutQuint: return &Easing::EaseInOutQuint;
        case EaseType::EaseInSine: return &Easing::EaseInSine;
        case EaseType::EaseOutSine: return &Easing::EaseOutSine;
        case EaseType::EaseInOutSine: return &Easing::EaseInOutSine;
        case EaseType::EaseInExpo: return &Easing::EaseInExpo;
        case EaseType::EaseOutExpo: return &Easing::EaseOutExpo;
        case EaseType::EaseInOutExpo: return &Easing::EaseInOutExpo;
        case EaseType::EaseInCirc: return &Easing::EaseInCirc;
        case EaseType::EaseOutCirc: return &Easing::EaseOutCirc;
        case EaseType::EaseInOutCirc: return &Easing::EaseInOutCirc;
        case EaseType::EaseInBounce: return &Easing::EaseInBounce;
        case EaseType::EaseOutBounce: return &Easing::EaseOutBounce;
        case EaseType::EaseInOutBounce: return &Easing::EaseInOutBounce;
        case EaseType::EaseInBack: return &Easing::EaseInBack;
        case EaseType::EaseOutBack: return &Easing::EaseOutBack;
        case EaseType::EaseInOutBack: return &Easing::EaseInOutBack;
        case EaseType::EaseInElastic: return &Easing::EaseInElastic;
        case EaseType::EaseOutElastic: return &Easing::EaseOutElastic;
        case EaseType::EaseInOutElastic: return &Easing::EaseInOutElastic;
    }
    return {};
}

engine::Vector3 Easing::EaseVector(const Function& function, const engine::Vector3& start,
                                   const engine::Vector3& end, float value) {
    if (!function) return start;
    return {function(start.x, end.x, value), function(start.y, end.y, value), function(start.z, end.z, value)};
}

float Easing::Linear(float start, float end, float value) {
    return start + (end - start) * Clamp01(value);
}

float Easing::EaseInQuad(float start, float end, float value) {
    return start + (end - start) * value * value;
}

float Easing::EaseOutQuad(float start, float end, float value) {
    return start + (end - start) * (-value * (value - 2.0f));
}

float Easing::EaseInOutQuad(float start, float end, float value) {
    const float c = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * u * u;
    return start + c * (-0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f));
}

float Easing::EaseInCubic(float start, float end, float value) {
    return start + (end - start) * value * value * value;
}

float Easing::EaseOutCubic(float start, float end, float value) {
    const float t = value - 1.0f;
    return start + (end - start) * (t * t * t + 1.0f);
}

float Easing::EaseInOutCubic(float start, float end, float value) {
    const float c = end - start;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * u * u * u;
    u -= 2.0f;
    return start + c * 0.5f * (u * u * u + 2.0f);
}

float Easing::EaseInQuart(float start, float end, float value) {
    return start + (end - start) * value * value * value * value;
}

float Easing::EaseOutQuart(float start, float end, float value) {
    const float t = value - 1.0f;
    return start + (end - start) * -(t * t * t * t - 1.0f);
}

float Easing::EaseInOutQuart(float start, float end, float value) {
    const float c = end - start;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * u * u * u * u;
    u -= 2.0f;
    return start + c * (-0.5f * (u * u * u * u - 2.0f));
}

float Easing::EaseInQuint(float start, float end, float value) {
    return start + (end - start) * value * value * value * value * value;
}

float Easing::EaseOutQuint(float start, float end, float value) {
    const float t = value - 1.0f;
    return start + (end - start) * (t * t * t * t * t + 1.0f);
}

float Easing::EaseInOutQuint(float start, float end, float value) {
    const float c = end - start;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * u * u * u * u * u;
    u -= 2.0f;
    return start + c * 0.5f * (u * u * u * u * u + 2.0f);
}

float Easing::EaseInSine(float start, float end, float value) {
    return start + (end - start) * (1.0f - std::cos(value * (kPi / 2.0f)));
}

float Easing::EaseOutSine(float start, float end, float value) {
    return start + (end - start) * std::sin(value * (kPi / 2.0f));
}

float Easing::EaseInOutSine(float start, float end, float value) {
    return start + (end - start) * (-0.5f * (std::cos(kPi * value) - 1.0f));
}

float Easing::EaseInExpo(float start, float end, float value) {
    return start + (end - start) * std::pow(2.0f, 10.0f * (value - 1.0f));
}

float Easing::EaseOutExpo(float start, float end, float value) {
    return start + (end - start) * (1.0f - std::pow(2.0f, -10.0f * value));
}

float Easing::EaseInOutExpo(float start, float end, float value) {
    const float c = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
    return start + c * 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
}

float Easing::EaseInCirc(float start, float end, float value) {
    return start + (end - start) * -(std::sqrt(1.0f - value * value) - 1.0f);
}

float Easing::EaseOutCirc(float start, float end, float value) {
    const float t = value - 1.0f;
    return start + (end - start) * std::sqrt(1.0f - t * t);
}

float Easing::EaseInOutCirc(float start, float end, float value) {
    const float c = end - start;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * (-0.5f * (std::sqrt(1.0f - u * u) - 1.0f));
    u -= 2.0f;
    return start + c * 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
}

float Easing::EaseInBounce(float start, float end, float value) {
    return start + (end - start) * (1.0f - Bounce(1.0f - value));
}

float Easing::EaseOutBounce(float start, float end, float value) {
    return start + (end - start) * Bounce(value);
}

float Easing::EaseInOutBounce(float start, float end, float value) {
    const float c = end - start;
    if (value < 0.5f) return start + c * 0.5f * (1.0f - Bounce(1.0f - value * 2.0f));
    return start + c * (0.5f * Bounce(value * 2.0f - 1.0f) + 0.5f);
}

float Easing::EaseInBack(float start, float end, float value) {
    return start + (end - start) * value * value * ((kBackS + 1.0f) * value - kBackS);
}

float Easing::EaseOutBack(float start, float end, float value) {
    const float t = value - 1.0f;
    return start + (end - start) * (t * t * ((kBackS + 1.0f) * t + kBackS) + 1.0f);
}

float Easing::EaseInOutBack(float start, float end, float value) {
    const float c = end - start;
    const float s = kBackInOutS;
    float u = value * 2.0f;
    if (u < 1.0f) return start + c * 0.5f * (u * u * ((s + 1.0f) * u - s));
    u -= 2.0f;
    return start + c * 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

float Easing::EaseInElastic(float start, float end, float value) {
    if (value == 0.0f) return start;
    if (value == 1.0f) return end;
    const float a = value - 1.0f;
    return start + (end - start) * -(std::pow(2.0f, 10.0f * a) * ElasticWave(a));
}

float Easing::EaseOutElastic(float start, float end, float value) {
    if (value == 0.0f) return start;
    if (value == 1.0f) return end;
    return start + (end - start) * (std::pow(2.0f, -10.0f * value) * ElasticWave(value) + 1.0f);
}

float Easing::EaseInOutElastic(float start, float end, float value) {
    if (value == 0.0f) return start;
    const float u = value * 2.0f;
    if (u == 2.0f) return end;
    const float c = end - start;
    const float a = u - 1.0f;
    if (u < 1.0f) return start + c * (-0.5f * std::pow(2.0f, 10.0f * a) * ElasticWave(a));
    return start + c * (0.5f * std::pow(2.0f, -10.0f * a) * ElasticWave(a) + 1.0f);
}

float Easing::Clerp(float start, float end, float value) {
    const float d = end - start;
    if (d < -180.0f) return start + (360.0f - start + end) * value;
    if (d > 180.0f) return start - (360.0f - end + start) * value;
    return start + d * value;
}

float Easing::Spring(float start, float end, float value) {
    const float t = Clamp01(value);
    const float f = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                    (1.0f + 1.2f * (1.0f - t));
    return start + (end - start) * f;
}
