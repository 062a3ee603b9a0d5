#pragma once
// The debug view of one tween set: a dark panel at the bottom left of the debug canvas with one
// row per track and a label with the set's tag and length.

#include <memory>
#include <vector>

#include "core/tween/LTTrackViz.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LumoTweenSet;
namespace engine {
class RectTransform;
}

class LTSetViz {
public:
    static constexpr float kWidth = 600.0f;
    static constexpr float kRowHeight = 12.0f;

    // Builds the view under `parent`, its bottom at `height`.
    LTSetViz(const std::shared_ptr<LumoTweenSet>& set, engine::Transform* parent, float height);

    // Moves every track's marker; called at the end of each tick of the set.
    void Update();

    std::weak_ptr<LumoTweenSet> Set;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::RectTransform> Rect;
    std::vector<LTTrackViz> Tracks;
};
