#pragma once
// A standalone sprite bubble for care requests, placed by the scene data: it follows its target
// smoothly (SmoothFactor per frame, after all updates) at Offset in its own space, mirrored in x
// when Flipped (the body is mirrored once per change), shows two icons and a progress mask, pops
// in and out on the tween engine and hands a tap to TouchCallback. The sets it starts are its own:
// destroying it kills them and no other bubble's.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {
class Collider;
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace engine
class LumoTweenSet;
class Touchable;

class RequestBubble : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Transform> Target;
    engine::Vector3 Offset = engine::Vector3(0.5f, 4.0f, -1.0f);
    float SmoothFactor = 0.8f;
    engine::Ref<engine::SpriteRenderer> BubbleRenderer;
    engine::Ref<engine::SpriteRenderer> IconRenderer;
    engine::Ref<engine::SpriteRenderer> Icon2Renderer;
    engine::Ref<engine::SpriteMask> IconMask;
    engine::Vector3 MaskProgressOffset;
    bool Flipped = false;
    engine::Ref<Touchable> TouchableComponent;
    engine::Ref<engine::Collider> TouchCollider;
    std::function<void(RequestBubble*)> TouchCallback;

    void Init(engine::Transform* target, float baseScale);
    void ShowBubble(float delay);
    void HideBubble(float delay, std::function<void()> endAction);
    void BounceIcon();
    void SetIcon(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color, float scale);
    void SetIcon2(std::shared_ptr<engine::Sprite> sprite, const engine::Color& color, float scale);
    void SetIconMask(std::shared_ptr<engine::Sprite> mask, bool maskIcon, bool maskIcon2, float scale,
                     const engine::Vector3& progressOffset);
    void UpdateProgress(float percent);
    void OnTouched();

    const engine::Vector3& CurrentPosition() const { return _currPos; }
    bool BodyFlipped() const { return _flippedBubble; }
    float BaseScale() const { return _baseScale; }
    const std::shared_ptr<LumoTweenSet>& ShowAnim() const { return _showAnim; }
    const std::shared_ptr<LumoTweenSet>& HideAnim() const { return _hideAnim; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void Kill(std::shared_ptr<LumoTweenSet>& set);

    engine::Vector3 _currPos;
    bool _flippedBubble = false;
    float _baseScale = 1.0f;
    engine::Vector3 _iconBaseScale = engine::Vector3(1.0f, 1.0f, 1.0f);
    std::shared_ptr<LumoTweenSet> _showAnim, _hideAnim, _bounceAnim;
};
