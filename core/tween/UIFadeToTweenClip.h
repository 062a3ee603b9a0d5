#pragma once
// Fades the alpha of UI graphics to a target opacity, keeping the red, green and blue each had
// when the clip started. A graphic gone at the start is left out for the whole clip; one
// destroyed later is skipped. The first graphic's object is the clip's reference object.

#include <vector>

#include "core/tween/LumoTweenClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

class UIFadeToTweenClip : public LumoTweenClip {
public:
    // Keeps its own copy of the list.
    UIFadeToTweenClip(std::vector<engine::Ref<engine::Graphic>> graphics, float opacity, float time, EaseType ease,
                      TweenAction endAction = {});

protected:
    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    std::vector<engine::Ref<engine::Graphic>> mGraphics;
    float mTargetOpacity = 0.0f;
    // The graphics present at the start, and their colours then.
    std::vector<engine::Ref<engine::Graphic>> _faded;
    std::vector<engine::Color> mOriginColors;
    bool _started = false;
};
