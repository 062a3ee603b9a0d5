/*
 * Turns pointer events into scale tweens, sounds and a click event. The _press slot holds the
 * current set, whether pop or shrink, and starting another kills the one before. Setup runs ahead
 * of the first pop, which needs the target and its original scale. Pointer down starts a touch;
 * click or exit ends it through Release, which pops at once or after the shrink.
 */
#include "places/widgets/BtnUtil.h"

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"

namespace {

void KillBtnSet(std::shared_ptr<LumoTweenSet>& set) {
    if (set) set->Kill();
    set.reset();
}

}  // namespace

void BtnUtil::OnEnable() {
    Setup();
    PopUp();
}

void BtnUtil::OnDisable() {
    KillBtnSet(_press);
    // A zero scale means none was recorded; writing it back would make the target vanish.
    if (AnimTarget && _originalScale != engine::Vector3()) AnimTarget->transform()->SetLocalScale(_originalScale);
}

void BtnUtil::OnDestroy() { KillBtnSet(_press); }

void BtnUtil::Setup() {
    if (_setup) return;
    // Set before the trigger lookup, so enabling again neither adds the entries twice nor looks
    // again for a missing trigger.
    _setup = true;
    if (!AnimTarget) AnimTarget = gameObject();
    // Read before any tween changes it. Each pop and press multiplies this value, not the current
    // scale, so interrupted animations do not make the size drift.
    _originalScale = AnimTarget->transform()->localScale();
    auto* trigger = GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) return;
    engine::Ref<BtnUtil> self(this);
    auto add = [trigger](engine::EventTriggerType type, std::function<void(BtnUtil&, engine::PointerEventData&)> f,
                         engine::Ref<BtnUtil> owner) {
        engine::EventTrigger::Entry entry;
        entry.eventID = type;
        entry.callback.AddListener([owner, f = std::move(f)](engine::BaseEventData& data) {
            if (!owner) return;
            if (auto* pointer = dynamic_cast<engine::PointerEventData*>(&data)) {
                f(*owner.Get(), *pointer);
            } else {
                // An event without pointer data gets a fresh one from the same event system, so
                // the handlers can rely on the type.
                engine::PointerEventData fresh(data.eventSystem());
                f(*owner.Get(), fresh);
            }
        });
        trigger->triggers().push_back(std::move(entry));
    };
    add(engine::EventTriggerType::PointerDown, [](BtnUtil& b, engine::PointerEventData& d) { b.OnPointerDownDelegate(d); }, self);
    add(engine::EventTriggerType::PointerClick, [](BtnUtil& b, engine::PointerEventData& d) { b.OnPointerClickDelegate(d); }, self);
    add(engine::EventTriggerType::PointerExit, [](BtnUtil& b, engine::PointerEventData& d) { b.OnPointerExitDelegate(d); }, self);
}

void BtnUtil::PopUp() {
    if (!AnimTarget) return;
    KillBtnSet(_press);
    engine::Ref<BtnUtil> self(this);
    auto set = LumoTween::CreateSet(kPopupTag);
    // Used only to compare identity, never dereferenced: the end of an older set must not empty a
    // slot that already holds a newer one. Capturing the shared pointer instead would make the set
    // own itself.
    LumoTweenSet* made = set.get();
    set->SetEndAction([self, made] {
        if (self && self->_press.get() == made) self->_press.reset();
    });
    LumoTweenTrack* track = set->Track(0);
    // With an original scale of 1 and ScaleUp 1.1, the target goes to 1.1 in 0.1 s and returns to
    // 1 in 0.06 s.
    track->AddScaleTo(AnimTarget.Get(), _originalScale * ScaleUp, 0.1f, EaseType::EaseOutQuad);
    track->AddScaleTo(AnimTarget.Get(), _originalScale, 0.06f, EaseType::EaseInQuad);
    _press = set;
    set->Play();
}

void BtnUtil::StartPress(bool releaseAtEnd) {
    _touching = true;
    KillBtnSet(_press);
    if (AnimTarget) {
        engine::Ref<BtnUtil> self(this);
        auto set = LumoTween::CreateSet(kPressTag);
        LumoTweenSet* made = set.get();
        set->SetEndAction([self, made] {
            if (self && self->_press.get() == made) self->_press.reset();
        });
        // For a scripted tap the end of the shrink calls Release, so no pointer event is needed.
        // ClickAction is not raised on this path.
        if (releaseAtEnd)
            set->SetEndAction([self] {
                if (self) self->Release();
            });
        set->Track(0)->AddScaleTo(AnimTarget.Get(), _originalScale * ScaleDown, 0.08f, EaseType::EaseOutQuad);
        _press = set;
        set->Play();
    }
    PlaySound(true);
}

void BtnUtil::Touch() { StartPress(false); }

void BtnUtil::PressRelease() { StartPress(true); }

void BtnUtil::Release() {
    // Only the first release of a touch counts: when the pointer leaves after a click, _touching
    // is already false, so there is no second pop or sound.
    if (!AnimTarget || !_touching) return;
    _touching = false;
    // The tag tells a shrink from a pop, as both use the slot. A tap lifted 0.03 s into the 0.08 s
    // shrink lets it finish before popping; otherwise the pop starts at once.
    if (_press && _press->Active() && _press->Tag() == kPressTag) {
        engine::Ref<BtnUtil> self(this);
        _press->SetEndAction([self] {
            if (self) self->PopUp();
        });
    } else {
        PopUp();
    }
    PlaySound(false);
}

void BtnUtil::KillAnimation() { KillBtnSet(_press); }

void BtnUtil::PlaySound(bool press) {
    if (SoundManager* sound = Manager::SoundManager())
        sound->PlaySound(press ? SoundId::General_Button_Press : SoundId::General_Button_Release);
}

void BtnUtil::OnPointerDownDelegate(engine::PointerEventData& data) {
    if (!Interactable) return;
    _pos = engine::Vector3(data.position.x, data.position.y, 0.0f);
    Touch();
}

void BtnUtil::OnPointerClickDelegate(engine::PointerEventData&) {
    if (!Interactable) return;
    Release();
    engine::Ref<BtnUtil> self(this);
    // Holds a Ref because the sound may end after the button is gone.
    auto click = [self] {
        if (self) self->ClickAction.Invoke(self.Get());
    };
    if (SoundManager* sound = Manager::SoundManager())
        sound->PlaySound(SoundId::General_Button_Release, click);
    else
        click();
}

void BtnUtil::OnPointerExitDelegate(engine::PointerEventData&) {
    if (Interactable) Release();
}
