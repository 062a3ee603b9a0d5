/*
 * Drives the sprites, colours, mask and bounce of the two-icon speech bubble. Colours are kept in
 * fields as well as on the renderers: Awake reads them from the renderers, the setters replace
 * them and ShowBubble writes them back. SetIconMask stores the offset that UpdateProgress slides
 * from, so it has to run before progress is shown. A missing renderer or mask is skipped.
 */
#include "pets/bubbles/PetSpeechBubble.h"

#include <utility>

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

void PetSpeechBubble::Awake() {
    PetBubble::Awake();
    if (_bubbleAnimator) _bubbleAnimator->SetBool("Speech", true);
    // The renderers' own colours are the starting values, so a showing before the first SetIcon
    // keeps them.
    if (_iconRenderer) _iconColor = _iconRenderer->color();
    if (_icon2Renderer) _icon2Color = _icon2Renderer->color();
}

void PetSpeechBubble::SetIconScale(float scale) {
    _iconScale = scale;
    if (_iconTransform) _iconTransform->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void PetSpeechBubble::ShowBubble(float delay) {
    PetBubble::ShowBubble(delay);
    // Written after the base call, so the stored colours win over what that call may have set.
    if (_iconRenderer) _iconRenderer->SetColor(_iconColor);
    if (_icon2Renderer) _icon2Renderer->SetColor(_icon2Color);
}

void PetSpeechBubble::SetIcon(const std::string& iconName, const engine::Color& iconColor, float iconScale) {
    PetBubble::SetIcon(iconName, iconColor, iconScale);
    // An empty name keeps the sprite already shown, but the colour below still applies.
    if (!iconName.empty() && _iconRenderer)
        _iconRenderer->SetSprite(engine::Resources::Load<engine::Sprite>("UI_General/" + iconName));
    _iconColor = iconColor;
    if (_iconRenderer) _iconRenderer->SetColor(iconColor);
}

std::shared_ptr<engine::Sprite> PetSpeechBubble::IconRendererSprite() const {
    return _iconRenderer ? _iconRenderer->sprite() : nullptr;
}

std::shared_ptr<engine::Sprite> PetSpeechBubble::Icon2() const { return _icon2Renderer ? _icon2Renderer->sprite() : nullptr; }

void PetSpeechBubble::SetIcon(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color) {
    _iconColor = color;
    if (!_iconRenderer) return;
    _iconRenderer->SetSprite(std::move(sprite));
    _iconRenderer->SetColor(color);
}

void PetSpeechBubble::SetIcon2(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color) {
    _icon2Color = color;
    if (!_icon2Renderer) return;
    _icon2Renderer->SetSprite(std::move(sprite));
    _icon2Renderer->SetColor(color);
}

void PetSpeechBubble::SetIconMask(std::shared_ptr<engine::Sprite> mask, bool maskIcon, bool maskIcon2,
                                  const engine::Vector3& progressOffset) {
    if (_iconMask) _iconMask->SetSprite(std::move(mask));
    // VisibleInsideMask draws a sprite just where the mask covers it; None ignores the mask.
    const auto interaction = [](bool masked) {
        return masked ? engine::SpriteMaskInteraction::VisibleInsideMask : engine::SpriteMaskInteraction::None;
    };
    if (_iconRenderer) _iconRenderer->SetMaskInteraction(interaction(maskIcon));
    if (_icon2Renderer) _icon2Renderer->SetMaskInteraction(interaction(maskIcon2));
    _maskProgressOffset = progressOffset;
}

void PetSpeechBubble::UpdateProgress(float percent) {
    if (!_iconMask) return;
    // With an offset of (0, -1, 0), a percent of 0.25 puts the mask at (0, -0.75, 0) and 1 puts it
    // at the holder's origin.
    _iconMask->transform()->SetLocalPosition(engine::Vector3::Lerp(_maskProgressOffset, engine::Vector3(), percent));
}

void PetSpeechBubble::BounceIcon() {
    engine::GameObject* icon = IconObject();
    if (icon == nullptr) return;
    Kill(_bounceAnim);
    // Taken from the stored scale, not the current one, so a bounce that cuts off another still
    // returns to the right size.
    const float s = _iconScale;
    engine::Ref<PetSpeechBubble> self(this);
    _bounceAnim = LumoTween::CreateSet("BounceBubbleTween", [self] {
        if (self) self->_bounceAnim.reset();
    });
    LumoTweenTrack* track = _bounceAnim->Track(0);
    // With s = 0.5 the icon grows to 1.0 in x and y within 0.0625 s and returns to 0.5 over 0.1875
    // s; z stays at s.
    track->AddScaleTo(icon, engine::Vector3(2.0f * s, 2.0f * s, s), 0.0625f, EaseType::EaseOutQuart);
    track->AddScaleTo(icon, engine::Vector3(s, s, s), 0.1875f, EaseType::EaseInOutQuart);
    _bounceAnim->Play();
}

void PetSpeechBubble::AnimateIn(float delay) { PlayShow(delay, 0.25f, {}); }

void PetSpeechBubble::AnimateOut(float delay) { PlayHide(delay, {}); }

void PetSpeechBubble::OnDestroy() {
    Kill(_bounceAnim);
    PetBubble::OnDestroy();
}
