#pragma once
// A button of the feeding place's machines: a treat button (its TreatId and icon set by the place)
// or a flavour button. Pressed and released by the place's touch handling, which then invokes
// Action with the button.

#include <memory>
#include <string>

#include "care/feed/FeedButtonEvent.h"
#include "core/motion/Shake.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class TreatActionButton : public engine::Component {
public:
    // Scene data.
    FeedButtonEvent Action;
    std::string TreatId;
    std::shared_ptr<engine::Sprite> Normal;
    std::shared_ptr<engine::Sprite> Pressed;
    engine::Ref<engine::SpriteRenderer> Button;
    engine::Ref<engine::SpriteRenderer> Icon;
    engine::Ref<::Shake> ShakeFX;

    // TreatId = id; the icon shows the sprite (without one: a warning, the icon unchanged).
    void Initialize(std::shared_ptr<engine::Sprite> icon, const std::string& id);
    void Press();
    void Release();
    void Shake();
};
