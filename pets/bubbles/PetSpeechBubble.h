#pragma once
// A pet's speech bubble with up to two tinted icons. For now it stands in: it holds what it was
// given (slot, direction, depth, icons, icon scale) and whether it is shown, and draws nothing.

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "pets/bubbles/PetBubblePosition.h"
#include "pets/bubbles/PetBubbleType.h"

class PetSpeechBubble {
public:
    explicit PetSpeechBubble(PetBubbleType type, float scale = 1.0f, float offset = 0.0f)
        : Type(type), Scale(scale), Offset(offset) {}

    const PetBubbleType Type;
    float Scale;
    float Offset;
    PetBubblePosition Position = PetBubblePosition::Any;
    engine::Vector3 Direction;
    float ZOffset = 0.0f;
    float IconScale = 1.0f;
    // What a touch on the bubble hits; none while the bubble is not drawn.
    engine::Ref<engine::Collider> TouchCollider;

    void SetIcon(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color) {
        _icon = std::move(sprite);
        _iconColor = color;
    }
    void SetIcon2(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color) {
        _icon2 = std::move(sprite);
        _icon2Color = color;
    }
    void ShowBubble(float /*delay*/) { _shown = true; }
    void HideBubble(float /*delay*/) { _shown = false; }

    bool Shown() const { return _shown; }
    const std::shared_ptr<engine::Sprite>& Icon() const { return _icon; }
    const std::shared_ptr<engine::Sprite>& Icon2() const { return _icon2; }
    const engine::Color& IconColor() const { return _iconColor; }
    const engine::Color& Icon2Color() const { return _icon2Color; }

private:
    std::shared_ptr<engine::Sprite> _icon, _icon2;
    engine::Color _iconColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color _icon2Color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool _shown = false;
};
