#pragma once
// StandardButton: the app's styled button. Its background takes the colour of its StandardColor
// and its icon the built-in sprite of its ButtonIcon. At start it puts four entries on its
// object's event trigger: pointer down presses it (Container shrinks to 0.7 in 0.07 s, tag
// "press"), pointer up and pointer exit release it (a bounce to 1.1, 0.9 and 1.0, tag "bounce",
// and the release sound), and a click plays the press sound and raises OnClick, after which a
// DisableAfterClick button stops being interactable. A tap thus gives the press scale on touch,
// the bounce and the release sound on lifting, then the press sound and the handlers.
//
// Fades (tag "fade") act on the button's own canvas group. A destroyed button stops its own
// animation and its own fade; other buttons' fades run on.
//
// The object also carries an engine Selectable whose interactable flag follows Interactable,
// so the UI's own queries (the runner's ui listing and press-label) see the button's state.

#include <memory>
#include <string>

#include "core/tween/Easing.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"
#include "places/widgets/ButtonIcon.h"
#include "places/widgets/StandardColor.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

class StandardButton : public engine::Component {
public:
    using ClickEvent = engine::UIEvent<engine::PointerEventData&>;

    // Folder of the icon sprites among the built-in resources.
    static constexpr const char* UI_Path = "UI_General/";
    static constexpr const char* kPressTag = "press";
    static constexpr const char* kBounceTag = "bounce";
    static constexpr const char* kFadeTag = "fade";
    static constexpr float kPressScale = 0.7f;
    static constexpr float kPressTime = 0.07f;

    StandardColor Color = StandardColor::Gold;
    ButtonIcon Icon = ButtonIcon::Custom;
    // The first click makes the button non-interactive.
    bool DisableAfterClick = false;
    ClickEvent OnClick;
    // The part the press animations scale; the button's own rectangle when not set at start.
    engine::Ref<engine::RectTransform> Container;
    // Tinted with the style colour.
    engine::Ref<engine::Image> BackgroundImg;
    // Receives the icon sprite.
    engine::Ref<engine::Image> IconImg;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Whether the button's object has a canvas group; the first lookup is kept.
    bool CheckGroup();

    // The sprite path of an icon ("UI_General/Icon_X"), or "" for Custom and values outside 1 to 8.
    static std::string IconPath(ButtonIcon icon);

    // Sets Color and Icon and applies the style again.
    void ChangeStyle(StandardColor color, ButtonIcon icon);
    void ApplyStyle();
    void Press(engine::PointerEventData& data);
    void Release(engine::PointerEventData& data);
    void OnClickInternal(engine::PointerEventData& data);
    // Sets Interactable.
    void Enable(bool enabled);
    // The canvas group's alpha, when there is a group.
    void SetAlpha(float alpha);
    // From 0 (fade in) or 1 (fade out), or from the group's current alpha unless forceStartValue,
    // to 1 or 0. Without a canvas group the end action runs at once.
    void FadeButton(bool fadeIn, float time, bool forceStartValue, EaseType ease, TweenAction endAction = {});
    // Stops this button's fade, then eases the group's alpha from `from` to `to` over `time`;
    // the end action runs at its end.
    void FadeInternal(float time, float from, float to, EaseType ease, TweenAction endAction = {});
    // Stops the running press or bounce.
    void CLearAnim();
    // Appends an entry of that type with one action to the trigger.
    static void Addtrigger(engine::EventTrigger* trigger, engine::EventTriggerType type,
                           std::function<void(engine::BaseEventData&)> action);

    bool Pressed() const { return _pressed; }
    // The running press or bounce, and the running fade (nullptr when none).
    const std::shared_ptr<LumoTweenSet>& Anim() const { return _anim; }
    const std::shared_ptr<LumoTweenSet>& Fade() const { return _fade; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* Group();
    void PlayButtonSound(bool press);

    bool _pressed = false;
    std::shared_ptr<LumoTweenSet> _anim;
    std::shared_ptr<LumoTweenSet> _fade;
    engine::Ref<engine::CanvasGroup> _group;
    bool _groupLookedUp = false;
    bool _interactable = true;
};
