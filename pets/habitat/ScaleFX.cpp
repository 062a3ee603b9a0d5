/*
 * Animates the scale with one tween set at a time: adding and removing a pet each build a new set
 * and hand it to Restart, which replaces the running one. Targets are derived from the rest scales
 * captured in Start and not from the current scale, so interrupted animations don't add up to a
 * drift.
 */
#include "pets/habitat/ScaleFX.h"

#include "core/tween/LumoTween.h"
#include "core/util/EnumUtils.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void ScaleFX::Start() {
    if (Base) _baseScaleUnoccupied = Base->transform()->localScale();
    if (TopGroup) _topScaleDefault = TopGroup->transform()->localScale();
    _topScaleSquash = _topScaleDefault + OccupiedTopGroupScaleOffset;
    // The settled pose keeps about two thirds of the squash: with an offset of -0.3 in y the top
    // dips by 0.3, then rests about 0.2 below its rest scale.
    _topScaleOccupied = _topScaleDefault + OccupiedTopGroupScaleOffset * 0.666f;
    _initialized = true;
}

void ScaleFX::OnDestroy() {
    if (_set) _set->Kill();
}

// The old set must be killed first, or two sets would pull the same objects toward different
// scales. The set passed in must not be null.
void ScaleFX::Restart(std::shared_ptr<LumoTweenSet> set) {
    if (_set) _set->Kill();
    _set = std::move(set);
    _set->Play();
}

void ScaleFX::AddPet(PetWeight weight) {
    // The enum's text doubles as the arrow's trigger name, so renaming a weight class also affects
    // the animator.
    const std::string name = EnumUtils::ToString(weight);
    engine::Log::Info("[TEST] Add Pet: " + name);
    auto set = LumoTween::CreateSet("AddPet");
    if (Base)
        set->Track(0)->AddScaleTo(Base.Get(), _baseScaleUnoccupied + OccupiedBaseScaleOffset, _baseScaleDuration,
                                  EaseType::EaseOutBounce);
    if (TopGroup) {
        set->Track(1)->AddScaleTo(TopGroup.Get(), _topScaleSquash, _topGroupScaleDuration, EaseType::EaseOutCirc);
        // Queued on the same track, so it follows the squash: 0.333 s down, then about 0.167 s to
        // settle.
        set->Track(1)->AddScaleTo(TopGroup.Get(), _topScaleOccupied, _topGroupScaleDuration * 0.5f,
                                  EaseType::EaseOutBounce);
    }
    if (Arrow) {
        // A "Remove" still pending from the last pet could otherwise send the arrow back.
        Arrow->ResetTrigger("Remove");
        Arrow->SetTrigger(name);
    }
    Restart(set);
}

void ScaleFX::RemovePet() {
    // Until Start has run there are no captured rest scales to return to.
    if (!_initialized) return;
    engine::Log::Info("[TEST] Remove Pet: ");
    auto set = LumoTween::CreateSet("AddPet");
    if (Base) set->Track(0)->AddScaleTo(Base.Get(), _baseScaleUnoccupied, _baseScaleDuration, EaseType::EaseOutBounce);
    if (TopGroup)
        set->Track(1)->AddScaleTo(TopGroup.Get(), _topScaleDefault, _topGroupScaleDuration, EaseType::EaseOutBounce);
    if (Arrow) Arrow->SetTrigger("Remove");
    Restart(set);
}
