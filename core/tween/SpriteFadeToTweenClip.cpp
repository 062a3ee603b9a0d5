/*
 * Fades the alpha of a group of sprites to one shared value, each from its own starting alpha.
 * TakeStartValues picks out the sprites that still exist and records their colours, and Apply and
 * EndStep then work from those records. Sprites destroyed during the fade are skipped.
 */
#include "core/tween/SpriteFadeToTweenClip.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

SpriteFadeToTweenClip::SpriteFadeToTweenClip(std::vector<engine::Ref<engine::SpriteRenderer>> sprites, float opacity,
                                             float time, EaseType ease, TweenAction endAction)
    : LumoTweenClip(LumoTweenType::UIFadeTo, time, ease, nullptr, std::move(endAction)),
      mSprites(std::move(sprites)),
      mTargetOpacity(opacity) {
    engine::SpriteRenderer* first = mSprites.empty() ? nullptr : mSprites.front().Get();
    BaseInit(true, first ? first->gameObject() : nullptr);
    // One live sprite anywhere in the list is enough, even when the first, whose object goes to
    // BaseInit, is missing.
    const bool any = std::any_of(mSprites.begin(), mSprites.end(), [](const auto& s) { return s != nullptr; });
    mInitialized = Curve() && any;
}

bool SpriteFadeToTweenClip::TakeStartValues() {
    _started = true;
    _faded.clear();
    mOriginColors.clear();
    for (const auto& sprite : mSprites) {
        if (!sprite) {
            engine::Log::Info("Sprite Missing refrerence.");
            continue;
        }
        // Both lists grow together, so index i means the same sprite in each; a missing sprite
        // enters neither.
        _faded.push_back(sprite);
        mOriginColors.push_back(sprite->color());
    }
    return !_faded.empty();
}

void SpriteFadeToTweenClip::Apply(float t) {
    for (size_t i = 0; i < _faded.size(); ++i) {
        engine::SpriteRenderer* sprite = _faded[i].Get();
        if (!sprite) continue;
        engine::Color color = mOriginColors[i];
        // Easing runs from the recorded alpha, not the current one, so updates don't compound.
        // Red, green and blue also come from the record, so colour changes made elsewhere during
        // the fade are overwritten.
        color.a = Curve()(color.a, mTargetOpacity, t);
        sprite->SetColor(color);
    }
}

void SpriteFadeToTweenClip::EndStep() {
    if (!_started) {
        // Ended without having started: only the alpha changes.
        for (const auto& ref : mSprites) {
            if (engine::SpriteRenderer* sprite = ref.Get()) {
                engine::Color color = sprite->color();
                color.a = mTargetOpacity;
                sprite->SetColor(color);
            }
        }
        return;
    }
    for (size_t i = 0; i < _faded.size(); ++i) {
        engine::SpriteRenderer* sprite = _faded[i].Get();
        if (!sprite) continue;
        engine::Color color = mOriginColors[i];
        color.a = mTargetOpacity;
        sprite->SetColor(color);
    }
}
