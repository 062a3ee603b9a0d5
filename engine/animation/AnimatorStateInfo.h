#pragma once
// What an Animator reports about one state of a layer (current or next). Names are compared
// through their hashes (Animator::StringToHash), as a state is known by "Layer.State" (full
// path) or "State" (short name).

#include <string>

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // State time over the clip's length: 1.5 is half-way through the second pass of a looping
    // clip; a clip that does not loop also goes past 1 while the state lasts.
    float normalizedTime = 0.0f;
    // Seconds of one pass at the state's speed.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;
    std::string name;  // the short name; empty when there is no such state

    bool valid() const { return !name.empty(); }
    // True for the short name or the full path.
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
    // "Idle (fullPathHash 123, normalizedTime 0.50, length 1.00, speed 1.00, tagHash 0)".
    std::string ToString() const;
};

}  // namespace engine
