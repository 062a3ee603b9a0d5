/*
 * Drives the alpha of a group of graphics from one clip. TakeStartValues fills two parallel lists,
 * graphic and starting colour, which Apply and EndStep walk by the same index. EndStep falls back
 * to the full list when TakeStartValues never ran.
 */
#include "core/tween/UIFadeToTweenClip.h"

#include <algorithm>
#include <utility>

UIFadeToTweenClip::UIFadeToTweenClip(std::vector<engine::Ref<engine::Graphic>> graphics, float opacity, float time,
                                     EaseType ease, TweenAction endAction)
    : LumoTweenClip(LumoTweenType::UIFadeTo, time, ease, nullptr, std::move(endAction)),
      mGraphics(std::move(graphics)),
      mTargetOpacity(opacity) {
    // Reads the member because the parameter has already been moved from. A missing first graphic
    // leaves the clip without a reference object, yet one live graphic elsewhere still makes it
    // valid.
    engine::Graphic* first = mGraphics.empty() ? nullptr : mGraphics.front().Get();
    BaseInit(true, first ? first->gameObject() : nullptr);
    const bool any = std::any_of(mGraphics.begin(), mGraphics.end(), [](const auto& g) { return g != nullptr; });
    mInitialized = Curve() && any;
}

bool UIFadeToTweenClip::TakeStartValues() {
    _started = true;
    _faded.clear();
    mOriginColors.clear();
    for (const auto& graphic : mGraphics) {
        if (!graphic) continue;
        _faded.push_back(graphic);
        mOriginColors.push_back(graphic->color());
    }
    return true;
}

// Eases from the stored colour, not the current one, so steps do not compound.
void UIFadeToTweenClip::Apply(float t) {
    for (size_t i = 0; i < _faded.size(); ++i) {
        engine::Graphic* graphic = _faded[i].Get();
        if (!graphic) continue;
        engine::Color color = mOriginColors[i];
        color.a = Curve()(color.a, mTargetOpacity, t);
        graphic->SetColor(color);
    }
}

void UIFadeToTweenClip::EndStep() {
    if (!_started) {
        // Ended without having started: only the alpha changes.
        for (const auto& ref : mGraphics) {
            if (engine::Graphic* graphic = ref.Get()) {
                engine::Color color = graphic->color();
                color.a = mTargetOpacity;
                graphic->SetColor(color);
            }
        }
        return;
    }
    // Sets the exact target, whatever value the curve last gave.
    for (size_t i = 0; i < _faded.size(); ++i) {
        engine::Graphic* graphic = _faded[i].Get();
        if (!graphic) continue;
        engine::Color color = mOriginColors[i];
        color.a = mTargetOpacity;
        graphic->SetColor(color);
    }
}
