#pragma once
// The debug view of one clip: a block of the clip's colour inside its track's bar, from where
// the previous clip ended, as wide as the clip's share of the track.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LumoTweenClip;
namespace engine {
class RectTransform;
}

class LTClipViz {
public:
    // Builds the block under the track bar; `startPercent` is where it begins (0..1 of the track).
    LTClipViz(const LumoTweenClip* clip, float trackLength, engine::RectTransform* trackPanel, float startPercent);

    const LumoTweenClip* Clip = nullptr;
    engine::Ref<engine::GameObject> Panel;
    float ThisPercent = 0.0f;   // clip time / track length
    float StartPercent = 0.0f;
    float EndPercent = 0.0f;    // StartPercent + ThisPercent
};
