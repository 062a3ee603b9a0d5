/*
 * Drives a badge object's active state and scale. Evaluate can only hide the badge; showing it
 * goes through ShowHide or Pop. Growing, shrinking and the wait after a reward share one tag, so a
 * single kill ends them all.
 */
#include "places/widgets/NewContentBadge.h"

#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Transform.h"

void NewContentBadge::Start() {
    Evaluate(false);
    Signal::AddListener<SignalType::RewardEarned, &NewContentBadge::HandleRewardEarned>(this);
    _listening = true;
}

void NewContentBadge::OnDestroy() {
    LumoTween::KillTweensWithTag(kPopTag);
    // A badge destroyed before Start never added its listener, so the flag guards the removal.
    if (_listening) Signal::RemoveListener<SignalType::RewardEarned, &NewContentBadge::HandleRewardEarned>(this);
    _listening = false;
}

void NewContentBadge::Initialize(bool pop) { Evaluate(pop); }

void NewContentBadge::Initialize(const std::vector<InvType>& types, bool pop) {
    _types = std::set<InvType>(types.begin(), types.end());
    Evaluate(pop);
}

void NewContentBadge::Initialize(InvType, const std::string&, bool) {}

void NewContentBadge::Evaluate(bool pop) {
    if (!_types || _types->size() != Types.size()) _types = std::set<InvType>(Types.begin(), Types.end());
    if (_types->empty()) ShowHide(false, pop);
}

void NewContentBadge::Grow() {
    if (!Badge) return;
    // The scale is zeroed first so that the tween grows the badge from nothing to 1, wherever an
    // earlier one left it.
    Badge->transform()->SetLocalScale(engine::Vector3());
    LumoTween::ScaleTo(Badge.Get(), 1.0f, kPopTime, EaseType::EaseOutElastic, {}, 0.0f, kPopTag);
}

void NewContentBadge::ShowHide(bool show, bool pop) {
    if (!show && pop) {
        if (!Badge) return;
        engine::Ref<NewContentBadge> self(this);
        LumoTween::ScaleTo(Badge.Get(), 0.0f, kPopTime, EaseType::EaseOutElastic,
                           [self] {
                               if (!self) return;
                               // The object has to stay active while it shrinks, so switching it
                               // off waits for the end; Showing also remains true until then.
                               if (self->Badge) self->Badge->SetActive(false);
                               self->_showing = false;
                           },
                           0.0f, kPopTag);
        return;
    }
    // Without a shrink the flag changes at once, even when there is no badge object.
    _showing = show;
    if (Badge) Badge->SetActive(show);
    if (show && pop) Grow();
}

void NewContentBadge::Pop() {
    if (!Badge) return;
    Badge->SetActive(true);
    Grow();
}

void NewContentBadge::Hide(bool bounce) {
    if (_showing) ShowHide(false, bounce);
}

void NewContentBadge::HandleRewardEarned(InvType type) {
    engine::Ref<NewContentBadge> self(this);
    // Each reward starts its own wait. The Ref covers a badge destroyed meanwhile, and the tag
    // lets OnDestroy end the wait.
    LumoTween::Wait(
        kRewardDelay,
        [self, type] {
            if (self) self->Initialize(std::vector<InvType>{type}, true);
        },
        kPopTag);
}
