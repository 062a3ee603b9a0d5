/*
 * Opens and closes the shutter with one tween set at a time. Open and Close set the shutter up if
 * needed, return early when it already rests where it should be, and otherwise build a set that
 * Run plays. Run holds the set in _anim until it ends, so _isOpen and _anim together tell a
 * resting shutter from a moving one.
 */
#include "places/devices/ShutterControl.h"

#include <cmath>
#include <utility>

#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kNoDelay = 1e-6f;

}  // namespace

void ShutterControl::Start() { SetUp(); }

void ShutterControl::SetUp() {
    _isOpen = true;
    for (const auto& blade : Shutters)
        if (blade) blade->SetAnchoredPosition(engine::Vector2(0.0f, kBladeTravel));
    if (ShutterContainer) ShutterContainer->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    _initialized = true;
}

void ShutterControl::Open(TweenAction endAction, float delay) {
    if (!_initialized) SetUp();
    // While a set is held, _isOpen still gives the state from before that move, so it cannot
    // decide alone.
    if (_isOpen && !_anim) {
        if (endAction) endAction();
        return;
    }
    auto set = LumoTween::CreateSet("OpenAnim");
    if (ShutterContainer)
        set->Track(0)->AddLocalRotateTo(ShutterContainer->gameObject(), engine::Vector3(0.0f, 0.0f, kOpenTurn), kAnimTime,
                                        EaseType::EaseInQuad);
    // Track 0 belongs to the container, so blade i takes track i + 1; an empty entry is skipped
    // without shifting the others.
    for (size_t i = 0; i < Shutters.size(); ++i)
        if (Shutters[i])
            set->Track(static_cast<int>(i) + 1)
                ->AddUIMoveBy(Shutters[i].Get(), engine::Vector3(0.0f, kBladeTravel, 0.0f), kAnimTime, EaseType::EaseInQuad);
    Run(set, true, delay, std::move(endAction));
}

void ShutterControl::Close(TweenAction endAction, float delay) {
    if (!_initialized) SetUp();
    if (!_isOpen && !_anim) {
        if (endAction) endAction();
        return;
    }
    auto set = LumoTween::CreateSet("CloseAnim");
    if (ShutterContainer)
        set->Track(0)->AddLocalRotateTo(ShutterContainer->gameObject(), engine::Vector3(0.0f, 0.0f, 0.0f), kAnimTime,
                                        EaseType::EaseOutQuad);
    for (size_t i = 0; i < Shutters.size(); ++i)
        if (Shutters[i])
            set->Track(static_cast<int>(i) + 1)
                ->AddUIMoveBy(Shutters[i].Get(), engine::Vector3(0.0f, -kBladeTravel, 0.0f), kAnimTime, EaseType::EaseOutQuad);
    Run(set, false, delay, std::move(endAction));
}

void ShutterControl::Run(const std::shared_ptr<LumoTweenSet>& set, bool opens, float delay, TweenAction endAction) {
    if (_anim) _anim->Kill();
    _anim.reset();
    if (set->TrackCount() == 0) {  // nothing to move: the shutter is there at once
        _isOpen = opens;
        if (endAction) endAction();
        return;
    }
    // The new state first, then the caller's action.
    engine::Ref<ShutterControl> self(this);
    // Weak because the set holds this action: a shared pointer here would make the set own itself
    // and never be freed.
    std::weak_ptr<LumoTweenSet> weakSet = set;
    set->SetEndAction([self, opens, weakSet] {
        if (!self) return;
        self->_isOpen = opens;
        // Cleared only while this set is still the one held, so its end cannot drop a newer set.
        if (self->_anim == weakSet.lock()) self->_anim.reset();
    });
    set->SetEndAction(std::move(endAction));
    _anim = set;
    if (std::fabs(delay) > kNoDelay) set->SetDelay(delay);
    set->Play();
}
