#pragma once
// What an Animator reports about the transition a layer is in (none: all zero).

#include <string>

namespace engine {

struct AnimatorTransitionInfo {
    int fullPathHash = 0;       // hash of "Layer.Source -> Layer.Destination"
    int nameHash = 0;           // hash of the transition's name ("" when unnamed)
    float normalizedTime = 0.0f;  // progress, 0 to 1
    float duration = 0.0f;      // in seconds (fixed) or of the source state's length
    bool hasFixedDuration = false;
    bool anyState = false;      // left from any state
    bool fromRequest = false;   // a CrossFade, not a controller transition
};

}  // namespace engine
