#pragma once
// BtnUtil: a light press-and-pop behaviour for buttons whose handlers need to know which button
// was pressed. When enabled it pops its target up (tag "popup"); a touch shrinks the target to
// ScaleDown (tag "press") with the press sound; lifting or leaving pops it back with the release
// sound. A click releases, then plays the release sound once more and raises ClickAction when
// that sound ends, or at once when the request starts no sound (sound effects off, clip not
// loaded, no free source).
//
// The event-trigger entries are added once, when first enabled, to a trigger already on the
// object. Disabling stops the press and puts the target back to its original scale.

#include <memory>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEventData.h"
#include "places/widgets/BtnClickEvent.h"

class BtnUtil : public engine::Component {
public:
    static constexpr const char* kPopupTag = "popup";
    static constexpr const char* kPressTag = "press";

    bool Interactable = true;
    // The object the animations scale; the button's own object when not set when first enabled.
    engine::Ref<engine::GameObject> AnimTarget;
    BtnClickEvent ClickAction;
    float ScaleDown = 0.8f;
    float ScaleUp = 1.1f;

    // The last touch position (z 0).
    const engine::Vector3& TouchPos() const { return _pos; }
    bool Touching() const { return _touching; }

    // Once per component: the target, its original scale and the trigger entries.
    void Setup();
    // Pops the target to ScaleUp times its original scale and back.
    void PopUp();
    // Touching: shrinks the target to ScaleDown times its original scale, with the press sound.
    void Touch();
    // Ends a touch: pops the target (after the running press) with the release sound.
    void Release();
    // A scripted tap: a touch whose shrink ends in a release.
    void PressRelease();
    // Stops the running press or pop.
    void KillAnimation();

    void OnPointerDownDelegate(engine::PointerEventData& data);
    void OnPointerClickDelegate(engine::PointerEventData& data);
    void OnPointerExitDelegate(engine::PointerEventData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Shrinks the target; with releaseAtEnd the end of the shrink releases.
    void StartPress(bool releaseAtEnd);
    void PlaySound(bool press);

    bool _touching = false;
    std::shared_ptr<LumoTweenSet> _press;
    engine::Vector3 _pos;
    engine::Vector3 _originalScale;
    bool _setup = false;
};
