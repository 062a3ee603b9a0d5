#pragma once
// A care button bubble: an animated icon (the icon state machine's trigger names the care:
// "Wash", "Feed", "Color", "Groom", "Checkup") that the child taps. Only the first tap counts:
// the icon shows pressed and TouchCallback runs 0.5 s later. The icon pops 0.35 s after the body.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "pets/bubbles/PetBubble.h"

namespace engine {
class Animator;
}

class PetButtonBubble : public PetBubble {
public:
    // Scene data of the template.
    engine::Ref<engine::Animator> _iconAnimator;
    std::function<void(PetBubble*)> TouchCallback;

    void SetIconScale(float scale) override;
    void SetIcon(const std::string& iconName, const engine::Color& iconColor, float iconScale) override;
    // The template's touchable calls it on a tap.
    void OnTouched();

    bool IsTouched() const { return _isTouched; }
    const std::string& IconTrigger() const { return _iconTrigger; }

protected:
    void OnDestroy() override;
    void AnimateIn(float delay) override;
    void AnimateOut(float delay) override;

private:
    std::string _iconTrigger;
    bool _isTouched = false;
    std::shared_ptr<LumoTweenSet> _touchAnim;
};
