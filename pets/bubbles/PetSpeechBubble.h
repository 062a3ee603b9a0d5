#pragma once
// A speech bubble: two sprite icons with their own colours, restored at every showing, and a
// sprite mask that the care places move as a progress bar (UpdateProgress: the mask slides from
// its progress offset at 0 to its rest at 1). The icon pops 0.25 s after the body.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "pets/bubbles/PetBubble.h"

namespace engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

class PetSpeechBubble : public PetBubble {
public:
    // Scene data of the template.
    engine::Ref<engine::SpriteRenderer> _iconRenderer;
    engine::Ref<engine::SpriteRenderer> _icon2Renderer;
    engine::Ref<engine::SpriteMask> _iconMask;

    void SetIconScale(float scale) override;
    void ShowBubble(float delay) override;
    // The table's set-up: a named icon comes from the built-in "UI_General/" images.
    void SetIcon(const std::string& iconName, const engine::Color& iconColor, float iconScale) override;

    std::shared_ptr<engine::Sprite> IconRendererSprite() const;
    void SetIcon(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color);
    void SetIcon2(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color);
    void SetIconMask(std::shared_ptr<engine::Sprite> mask, bool maskIcon, bool maskIcon2,
                     const engine::Vector3& progressOffset);
    void UpdateProgress(float percent);
    void BounceIcon();

    // What the icons show.
    std::shared_ptr<engine::Sprite> Icon() const { return IconRendererSprite(); }
    std::shared_ptr<engine::Sprite> Icon2() const;
    const engine::Color& Icon2Color() const { return _icon2Color; }
    const engine::Vector3& MaskProgressOffset() const { return _maskProgressOffset; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void AnimateIn(float delay) override;
    void AnimateOut(float delay) override;

private:
    engine::Vector3 _maskProgressOffset;
    engine::Color _icon2Color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::shared_ptr<LumoTweenSet> _bounceAnim;
};
