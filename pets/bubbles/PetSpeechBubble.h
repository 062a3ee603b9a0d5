#pragma once
// A pet's speech bubble with up to two tinted icons. For now it stands in: it holds what it was
// given (slot, direction, depth, icons, icon scale) and whether it is shown, and draws nothing.

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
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
    // Follows the target.
    void Initialize(engine::Transform* target, float scale, float offset) {
        Target = target;
        Scale = scale;
        Offset = offset;
    }
    // A mask over the first and/or second icon that moves from `progressOffset` to zero as
    // progress rises; a null mask removes it.
    void SetIconMask(std::shared_ptr<engine::Sprite> mask, bool maskFirst, bool maskSecond, const engine::Vector3& progressOffset) {
        _mask = std::move(mask);
        _maskFirst = maskFirst;
        _maskSecond = maskSecond;
        _maskOffset = progressOffset;
    }
    void UpdateProgress(float progress) { _progress = progress; }
    void BounceIcon() { ++_bounces; }
    void ShowBubble(float /*delay*/) { _shown = true; }
    void HideBubble(float /*delay*/) { _shown = false; }

    bool Shown() const { return _shown; }
    const std::shared_ptr<engine::Sprite>& Icon() const { return _icon; }
    const std::shared_ptr<engine::Sprite>& Icon2() const { return _icon2; }
    const engine::Color& IconColor() const { return _iconColor; }
    const engine::Color& Icon2Color() const { return _icon2Color; }
    engine::Ref<engine::Transform> Target;
    const std::shared_ptr<engine::Sprite>& Mask() const { return _mask; }
    bool MasksFirst() const { return _maskFirst; }
    bool MasksSecond() const { return _maskSecond; }
    const engine::Vector3& MaskOffset() const { return _maskOffset; }
    float Progress() const { return _progress; }
    int Bounces() const { return _bounces; }

private:
    std::shared_ptr<engine::Sprite> _icon, _icon2;
    engine::Color _iconColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color _icon2Color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool _shown = false;
    std::shared_ptr<engine::Sprite> _mask;
    bool _maskFirst = false, _maskSecond = false;
    engine::Vector3 _maskOffset;
    float _progress = 0.0f;
    int _bounces = 0;
};
