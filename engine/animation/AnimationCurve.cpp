/*
 * Stores keys sorted by time and evaluates a cubic Hermite curve between neighbours. The
 * constructor, SetKeys and AddKey keep the order that the binary searches in AddKey and Evaluate
 * depend on. Evaluate first maps the time into the key range through WrapTime, then interpolates
 * between the two keys around it. The static makers build common shapes out of one or two keys.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time stay in the given order; unlike in AddKey, none is replaced.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == key.time) {
        *it = key;
    } else {
        it = _keys.insert(it, key);
    }
    return static_cast<int>(it - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) _keys.erase(_keys.begin() + index);
}

void AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return;
    // Removed first, then added again in order, so the key may end at another index, and it
    // replaces a key already at the new time.
    RemoveKey(index);
    AddKey(key);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    Keyframe& k = _keys[static_cast<size_t>(index)];
    float sum = 0.0f;
    int slopes = 0;
    auto slope = [&k](const Keyframe& other) { return (other.value - k.value) / (other.time - k.time); };
    // A neighbour at the same time would make slope divide by zero, so it is not counted.
    if (index > 0 && _keys[static_cast<size_t>(index) - 1].time != k.time) {
        sum += slope(_keys[static_cast<size_t>(index) - 1]);
        ++slopes;
    }
    if (index + 1 < length() && _keys[static_cast<size_t>(index) + 1].time != k.time) {
        sum += slope(_keys[static_cast<size_t>(index) + 1]);
        ++slopes;
    }
    // Slopes of 1 and 3 with weight 0.5 give 2 * 0.5 = 1.
    const float tangent = slopes ? sum / static_cast<float>(slopes) * (1.0f - weight) : 0.0f;
    k.inTangent = k.outTangent = tangent;
}

float AnimationCurve::WrapTime(float time) const {
    float first = _keys.front().time, last = _keys.back().time;
    float span = last - first;
    if (span <= 0.0f) return first;
    // Inside the range, both ends included, the time stays as it is; a loop therefore still reads
    // the last key at its own time.
    WrapMode mode = time < first ? preWrapMode : time > last ? postWrapMode : WrapMode::Clamp;
    switch (mode) {
        case WrapMode::Clamp:
            return std::clamp(time, first, last);
        case WrapMode::Loop: {
            float t = std::fmod(time - first, span);
            if (t < 0.0f) t += span;
            return first + t;
        }
        case WrapMode::PingPong: {
            // With keys from 0 to 2, time 3 gives t = 3, past the span, and folds back to 1; time
            // -1 is moved up to 3 and also gives 1.
            float t = std::fmod(time - first, 2.0f * span);
            if (t < 0.0f) t += 2.0f * span;
            return first + (t <= span ? t : 2.0f * span - t);
        }
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1 || !std::isfinite(time)) return _keys.front().value;
    float t = WrapTime(time);
    // hi is the first key strictly after t, so of several keys at t the last one starts the
    // segment.
    auto hi = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (hi == _keys.begin()) return _keys.front().value;
    if (hi == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // A tangent of infinity holds the value until the next key (a step).
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Weights for the two values and two tangents. Tangents are slopes per unit of time, hence the
    // factor dt below.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times leave no slope to compute, so one key is made.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

}  // namespace engine
