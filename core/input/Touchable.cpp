/*
 * Turns taps and touches into activations, either at once or through a bounce whose first step
 * calls Activate when it ends. Tap and Touch are filtered by ActOnTouch and meet in Respond, which
 * picks the path and then starts the sound. The bounce sets are kept so that OnDestroy can kill
 * those still running.
 */
#include "core/input/Touchable.h"

#include <algorithm>
#include <utility>

#include "core/tween/LumoTween.h"
#include "engine/core/Transform.h"

namespace {

Touchable::SoundHook& Sound() {
    static Touchable::SoundHook hook;
    return hook;
}

// The bounce: scale factors of the rest scale and seconds, all EaseOutQuad; the activation
// comes at the end of the first.
struct BounceStep {
    float scale;
    float time;
};
// A rest scale of 2 goes to 1.5, 2.4, 1.8 and back to 2, in 0.35 s altogether.
constexpr BounceStep kBounceSteps[] = {{0.75f, Touchable::kSquashTime}, {1.2f, 0.15f}, {0.9f, 0.1f}, {1.0f, 0.05f}};

}  // namespace

void Touchable::SetSoundHook(SoundHook hook) { Sound() = std::move(hook); }

void Touchable::Start() {
    // Respond scales from this value, so Bounce and BounceObj have to be set before Start runs.
    if (Bounce && BounceObj) _originalScale = BounceObj->transform()->localScale();
}

void Touchable::OnDestroy() {
    for (const auto& set : _bounces)
        if (set->Active()) set->Kill();
    _bounces.clear();
}

void Touchable::Tap(const engine::Vector3& screenPosition, const engine::Vector3& hitPoint) {
    if (!ActOnTouch) Respond(screenPosition, hitPoint, ActivateType::Tap);
}

void Touchable::Touch(const engine::Vector3& screenPosition, const engine::Vector3& hitPoint) {
    if (ActOnTouch) Respond(screenPosition, hitPoint, ActivateType::Touch);
}

void Touchable::StartDrag(const engine::Vector3& position) {
    if (AllowDrag) OnStartDrag.Invoke(position);
}

void Touchable::Drag(const engine::Vector3& position, const engine::Vector3& delta) {
    if (AllowDrag) OnDrag.Invoke(position, delta);
}

void Touchable::EndDrag(const engine::Vector3& position) {
    if (AllowDrag) OnEndDrag.Invoke(position);
}

void Touchable::Respond(const engine::Vector3& position, const engine::Vector3& hitPoint, ActivateType type) {
    // Action handlers may destroy this object, so the reference is tested before any member is
    // read again.
    engine::Ref<Touchable> self(this);
    if (!Bounce || !BounceObj) {
        Activate(position, hitPoint, type);
        if (!self) return;  // an Action handler destroyed it
    } else {
        engine::GameObject* target = BounceObj.Get();
        // An earlier bounce may have left the object at another scale; each one starts from rest.
        target->transform()->SetLocalScale(_originalScale);
        // Drops ended sets, so the list does not grow with every tap.
        std::erase_if(_bounces, [](const std::shared_ptr<LumoTweenSet>& set) { return !set->Active(); });
        auto set = LumoTween::CreateSet("bounce");
        LumoTweenTrack* track = set->Track(0);
        for (size_t i = 0; i < std::size(kBounceSteps); ++i) {
            TweenAction after;
            if (i == 0)
                after = [self, position, hitPoint, type] {
                    if (self) self->Activate(position, hitPoint, type);
                };
            track->AddScaleTo(target, _originalScale * kBounceSteps[i].scale, kBounceSteps[i].time, EaseType::EaseOutQuad,
                              std::move(after));
        }
        _bounces.push_back(set);
        set->Play();
    }
    if (ActivateSound != kNoSound) PlayActivateSound();
}

void Touchable::Activate(const engine::Vector3& position, const engine::Vector3&, ActivateType type) {
    if (Action.GetListenerCount() == 0) return;
    _position = position;
    _type = type;
    Action.Invoke(this);
}

void Touchable::PlayActivateSound() {
    if (Sound()) Sound()(ActivateSound, transform()->position());
}

void Touchable::ApplySaveSettings(const std::string&) {}
