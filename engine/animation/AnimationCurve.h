#pragma once
// AnimationCurve: a value over time given by keys with tangents, cubic Hermite between keys.
// Outside the keys the curve clamps (holds the end value), loops or ping-pongs. With no keys it
// reads 0; with one key it reads that key's value everywhere.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    // Keeps the keys sorted by time; a key at the time of an existing one replaces it. Returns
    // the key's index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    void MoveKey(int index, const Keyframe& key);
    // Replaces every key (sorted by time).
    void SetKeys(std::vector<Keyframe> keys);
    // Sets both tangents of a key to the mean of the slopes to its neighbours (the one slope at
    // an end), scaled by 1 - weight: 0 gives a smooth curve through the keys, 1 flat tangents.
    void SmoothTangents(int index, float weight);
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // The usual shapes.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> _keys;
};

}  // namespace engine
