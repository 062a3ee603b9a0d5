#pragma once
// The debug view of one track: a bar as long as the track's share of its set, its clips' blocks
// inside it, and a marker that follows the track's time.

#include <vector>

#include "core/tween/LTClipViz.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LumoTweenTrack;
namespace engine {
class RectTransform;
}

class LTTrackViz {
public:
    static constexpr float kMaxTrackSize = 598.0f;

    // Builds row `row` (from 0) under the set's panel.
    LTTrackViz(const LumoTweenTrack* track, float setLength, engine::RectTransform* setPanel, int row);

    // Moves the marker to the track's current time.
    void Update();

    const LumoTweenTrack* Track = nullptr;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::RectTransform> Marker;
    std::vector<LTClipViz> Clips;
    float mMaxTrackSize = kMaxTrackSize;  // the width of the longest track
    float mTrackSize = 0.0f;              // this track's bar width
};
