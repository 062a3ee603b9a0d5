#pragma once
// Fades the alpha of sprites to a target opacity, keeping the red, green and blue each had when
// the clip started. A sprite gone at the start is logged and left out for the whole clip; when
// none is left the clip ends at its start. The first sprite's object is the reference object.

#include <vector>

#include "core/tween/LumoTweenClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

class SpriteFadeToTweenClip : public LumoTweenClip {
public:
    // Keeps its own copy of the list.
    SpriteFadeToTweenClip(std::vector<engine::Ref<engine::SpriteRenderer>> sprites, float opacity, float time,
                          EaseType ease, TweenAction endAction = {});

protected:
    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> mSprites;
    float mTargetOpacity = 0.0f;
    // The sprites present at the start, and their colours then.
    std::vector<engine::Ref<engine::SpriteRenderer>> _faded;
    std::vector<engine::Color> mOriginColors;
    bool _started = false;
};
