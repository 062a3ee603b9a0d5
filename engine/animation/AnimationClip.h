#pragma once
// AnimationClip: curves over time on the local position, rotation (Euler angles in degrees),
// scale and active flag of transforms found by a relative path ("" for the animated object
// itself, "Body/Head" for a descendant), and events: at a time, an operation called by name
// (see CallTable) on every component of the animated object, with one argument.
//
// Made in code and shared read-only (std::shared_ptr<const AnimationClip>) by the controllers
// that play it. A looping clip repeats its curves and events every `length` seconds; a clip that
// does not loop holds its last values: a state's time is wrapped into [0, length) or clamped to
// [0, length], and inside that a curve outside its keys follows its own wrap modes.

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/CallArgument.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalRotationX, LocalRotationY, LocalRotationZ,  // Euler angles, degrees
    LocalScaleX, LocalScaleY, LocalScaleZ,
    Active,  // above 0.5: active
};

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    CallArgument argument;
};

class AnimationClip {
public:
    struct Binding {
        std::string path;
        AnimatedProperty property = AnimatedProperty::LocalPositionX;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name = {}, float length = 1.0f, bool loop = false);

    const std::string& name() const { return _name; }
    // Seconds; never below 0.
    float length() const { return _length; }
    void SetLength(float seconds);
    bool isLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    // Replaces the curve of that path and property (an empty curve removes it).
    void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
    const std::vector<Binding>& bindings() const { return _bindings; }

    // Kept sorted by time (events of equal time in the order added).
    void AddEvent(AnimationEvent event);
    void AddEvent(float time, std::string functionName, CallArgument argument = {}) {
        AddEvent(AnimationEvent{time, std::move(functionName), std::move(argument)});
    }
    const std::vector<AnimationEvent>& events() const { return _events; }

    // Clip time of a state's time: wrapped into [0, length) when looping, else clamped.
    float WrapTime(double time) const;
    // Writes the curves at `time` (wrapped or clamped) onto the transforms under `root`; paths
    // that lead nowhere are skipped.
    void SampleAnimation(GameObject* root, float time) const;

private:
    std::string _name;
    float _length = 1.0f;
    bool _loop = false;
    std::vector<Binding> _bindings;
    std::vector<AnimationEvent> _events;
};

}  // namespace engine
