/*
 * Turns the raw pointer events of an event trigger into a button's press, bounce, sounds and
 * click. Start wires the trigger to Press, Release and OnClickInternal; _pressed links a press to
 * its one release, while _interactable gates new presses and clicks. The press and the bounce
 * share _anim, so starting one kills the other, and fades run separately in _fade. Each tween set
 * clears its own field when it ends, but only if that field still holds it.
 */
#include "places/widgets/StandardButton.h"

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "places/widgets/DoodleColorsUtil.h"

namespace {

// The pointer data of a trigger's event; data of another kind becomes fresh pointer data.
template <class F>
void WithPointerData(engine::BaseEventData& data, F&& f) {
    if (auto* pointer = dynamic_cast<engine::PointerEventData*>(&data)) {
        f(*pointer);
        return;
    }
    // This object lives only for the call, so f must not keep a reference to it.
    engine::PointerEventData fresh(data.eventSystem());
    f(fresh);
}

// Takes the field itself by reference, so killing and forgetting a set are one step and a null
// field is fine.
void KillSet(std::shared_ptr<LumoTweenSet>& set) {
    if (set) set->Kill();
    set.reset();
}

}  // namespace

std::string StandardButton::IconPath(ButtonIcon icon) {
    const char* file = nullptr;
    switch (icon) {
        case ButtonIcon::Back: file = "Icon_BackArrow"; break;
        case ButtonIcon::Close: file = "Icon_X"; break;
        case ButtonIcon::SaveToDevice: file = "Icon_SaveToDevice"; break;
        case ButtonIcon::SaveToGallery: file = "Icon_SaveToGallery"; break;
        case ButtonIcon::Play: file = "Icon_PlayArrow"; break;
        case ButtonIcon::Undo: file = "Icon_UndoArrow"; break;
        case ButtonIcon::Complete: file = "Icon_CheckMarkLarge"; break;
        case ButtonIcon::Menu: file = "Icon_Menu"; break;
        // An empty path makes ApplyStyle clear the sprite; Custom never gets that far there, so
        // its own sprite stays.
        default: return {};
    }
    return std::string(UI_Path) + file;
}

void StandardButton::Awake() {
    // SetInteractable only mirrors the flag to a Selectable that exists, so one is ensured before
    // Start makes its first call.
    if (GetComponent<engine::Selectable>() == nullptr) gameObject()->AddComponent<engine::Selectable>();
}

// Resets the state as well as wiring it: an Interactable flag or a Container-less setup from
// before Start is replaced here, so a caller that wants the button disabled must say so after
// Start.
void StandardButton::Start() {
    ApplyStyle();
    SetInteractable(true);
    _pressed = false;
    if (!Container) Container = engine::RectTransform::Of(transform());

    auto* trigger = GetComponent<engine::EventTrigger>();
    // An existing trigger loses its earlier entries, so each event reaches the button once;
    // entries of other code must be added after Start.
    if (trigger != nullptr)
        trigger->triggers().clear();
    else
        trigger = gameObject()->AddComponent<engine::EventTrigger>();
    // The handlers hold a Ref and test it, so an event that arrives after the button is gone does
    // nothing.
    engine::Ref<StandardButton> self(this);
    Addtrigger(trigger, engine::EventTriggerType::PointerDown, [self](engine::BaseEventData& data) {
        if (self) WithPointerData(data, [&](engine::PointerEventData& p) { self->Press(p); });
    });
    Addtrigger(trigger, engine::EventTriggerType::PointerUp, [self](engine::BaseEventData& data) {
        if (self) WithPointerData(data, [&](engine::PointerEventData& p) { self->Release(p); });
    });
    Addtrigger(trigger, engine::EventTriggerType::PointerExit, [self](engine::BaseEventData& data) {
        if (self) WithPointerData(data, [&](engine::PointerEventData& p) { self->Release(p); });
    });
    Addtrigger(trigger, engine::EventTriggerType::PointerClick, [self](engine::BaseEventData& data) {
        if (self) WithPointerData(data, [&](engine::PointerEventData& p) { self->OnClickInternal(p); });
    });
}

void StandardButton::OnDestroy() {
    KillSet(_anim);
    KillSet(_fade);
}

void StandardButton::Addtrigger(engine::EventTrigger* trigger, engine::EventTriggerType type,
                                std::function<void(engine::BaseEventData&)> action) {
    if (trigger == nullptr) return;
    engine::EventTrigger::Entry entry;
    entry.eventID = type;
    entry.callback.RemoveAllListeners();
    entry.callback.AddListener(std::move(action));
    trigger->triggers().push_back(std::move(entry));
}

void StandardButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (auto* selectable = GetComponent<engine::Selectable>()) selectable->SetInteractable(interactable);
}

engine::CanvasGroup* StandardButton::Group() {
    // The flag, not the pointer, records the lookup, so a missing group is remembered too: a
    // CanvasGroup added after the first call is not found.
    if (!_groupLookedUp) {
        _group = GetComponent<engine::CanvasGroup>();
        _groupLookedUp = true;
    }
    return _group.Get();
}

bool StandardButton::CheckGroup() { return Group() != nullptr; }

void StandardButton::ChangeStyle(StandardColor color, ButtonIcon icon) {
    Color = color;
    Icon = icon;
    ApplyStyle();
}

void StandardButton::ApplyStyle() {
    if (BackgroundImg) BackgroundImg->SetColor(DoodleColorsUtil::GetStandardColor(Color));
    if (Icon != ButtonIcon::Custom && IconImg) {
        const std::string path = IconPath(Icon);
        IconImg->SetSprite(path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path));
    }
}

void StandardButton::PlayButtonSound(bool press) {
    if (SoundManager* sound = Manager::SoundManager())
        sound->PlaySound(press ? SoundId::General_Button_Press : SoundId::General_Button_Release);
}

void StandardButton::Press(engine::PointerEventData&) {
    if (!_interactable) return;
    KillSet(_anim);
    // Set before the Container test, so a button with nothing to scale still gets its release and
    // the release sound.
    _pressed = true;
    if (!Container) return;
    engine::Ref<StandardButton> self(this);
    auto set = LumoTween::CreateSet(kPressTag);
    LumoTweenSet* made = set.get();
    set->SetEndAction([self, made] {
        // An ended set may clear _anim only while it is still the current one; otherwise it would
        // drop the reference to a newer animation.
        if (self && self->_anim.get() == made) self->_anim.reset();
    });
    set->Track(0)->AddScaleTo(Container->gameObject(), kPressScale, kPressTime, EaseType::EaseOutQuad);
    // Stored before Play, so an end action that ran during Play would already find its set in
    // _anim.
    _anim = set;
    set->Play();
}

void StandardButton::Release(engine::PointerEventData&) {
    // Tests _pressed and not _interactable: a button disabled while held down still bounces back
    // to full size. It also makes pointer up followed by pointer exit give one bounce and one
    // sound.
    if (!_pressed) return;
    KillSet(_anim);
    _pressed = false;
    if (Container) {
        engine::Ref<StandardButton> self(this);
        auto set = LumoTween::CreateSet(kBounceTag);
        LumoTweenSet* made = set.get();
        set->SetEndAction([self, made] {
            if (self && self->_anim.get() == made) self->_anim.reset();
        });
        LumoTweenTrack* track = set->Track(0);
        engine::GameObject* target = Container->gameObject();
        // The three steps follow one another on the same track, 0.15 + 0.1 + 0.07 = 0.32 s in all,
        // and the last one brings the container back to its normal scale.
        track->AddScaleTo(target, 1.1f, 0.15f, EaseType::EaseOutQuad);
        track->AddScaleTo(target, 0.9f, 0.1f, EaseType::EaseInOutQuad);
        track->AddScaleTo(target, 1.0f, 0.07f, EaseType::EaseInOutQuad);
        _anim = set;
        set->Play();
    }
    PlayButtonSound(false);
}

void StandardButton::OnClickInternal(engine::PointerEventData& data) {
    if (!_interactable) return;
    PlayButtonSound(true);
    // A handler may destroy the button, so the Ref is tested before any member is touched after
    // Invoke.
    engine::Ref<StandardButton> self(this);
    OnClick.Invoke(data);
    if (self && self->DisableAfterClick) self->SetInteractable(false);
}

void StandardButton::Enable(bool enabled) { SetInteractable(enabled); }

void StandardButton::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = Group()) group->SetAlpha(alpha);
}

void StandardButton::FadeButton(bool fadeIn, float time, bool forceStartValue, EaseType ease, TweenAction endAction) {
    engine::CanvasGroup* group = Group();
    if (group == nullptr) {
        if (endAction) endAction();
        return;
    }
    float from = fadeIn ? 0.0f : 1.0f;
    // The duration does not shrink with the distance: a fade in from alpha 0.4 still takes the
    // full time to reach 1.
    if (!forceStartValue) from = group->alpha();
    FadeInternal(time, from, fadeIn ? 1.0f : 0.0f, ease, std::move(endAction));
}

void StandardButton::FadeInternal(float time, float from, float to, EaseType ease, TweenAction endAction) {
    KillSet(_fade);
    // Called for its side effect of filling _group, which is copied just below.
    Group();
    engine::Ref<engine::CanvasGroup> group = _group;
    engine::Ref<StandardButton> self(this);
    auto set = LumoTween::CreateSet(kFadeTag);
    LumoTweenSet* made = set.get();
    set->Track(0)->AddStepFunction(
        [group, from, to](float t) {
            // Linear between the ends, with t already eased: from 0.4 to 1, t = 0.5 gives 0.7.
            if (group) group->SetAlpha(from + (to - from) * t);
        },
        time, ease);
    set->SetEndAction([self, made, endAction = std::move(endAction)] {
        // The caller's action runs first and may start another fade or destroy the button; the
        // test below then leaves the new fade, or the missing button, alone.
        if (endAction) endAction();
        if (self && self->_fade.get() == made) self->_fade.reset();
    });
    _fade = set;
    set->Play();
}

void StandardButton::CLearAnim() { KillSet(_anim); }
