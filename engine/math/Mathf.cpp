/*
 * Implements the longer scalar helpers: wrapping, angle arithmetic, damped motion and power-of-two
 * rounding. The angle functions build on one another: Repeat reduces a difference to one turn,
 * DeltaAngle makes it signed, and LerpAngle and MoveTowardsAngle step from the start angle by it,
 * so their results are not wrapped to 0..360.
 */
#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor makes negative values wrap upward: t = -90 with length 360 gives -90 + 360 = 270. The
    // clamp catches rounding that lands just outside the range.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x, which avoids a call to exp.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;

    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never overshoot: snap to the target and stop (also when already there with speed left).
    if (current == originalTo || (originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

int Mathf::NextPowerOfTwo(int value) {
    constexpr int kLargest = 1 << 30;
    if (value <= 1) return 1;
    if (value >= kLargest) return kLargest;
    // Subtracting one first keeps exact powers: 8 becomes 7, fills to 0111 and returns 8, while 9
    // becomes 8, fills to 1111 and returns 16.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    // For 6 the distances to 4 and 8 are both 2, so the strict comparison picks 8.
    if (value - prev < next - value) return prev;
    return next;
}

}  // namespace engine
