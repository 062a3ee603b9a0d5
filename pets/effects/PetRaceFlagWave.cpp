/*
 * Tweens an object group between two poses that Start works out once. Start has to run before Show
 * or Hide, because their targets are the fields it fills. Show and Hide share the single set in
 * _anim, and each replaces whatever the other left running.
 */
#include "pets/effects/PetRaceFlagWave.h"

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "engine/animation/Animator.h"
#include "engine/core/CallTable.h"
#include "engine/core/Transform.h"

namespace {
const bool kFlagCalls = engine::CallTable::Add<PetRaceFlagWave>("Show", &PetRaceFlagWave::Show) &&
                        engine::CallTable::Add<PetRaceFlagWave>("Hide", &PetRaceFlagWave::Hide) &&
                        engine::CallTable::Add<PetRaceFlagWave>("Wave", &PetRaceFlagWave::Wave);
}  // namespace

void PetRaceFlagWave::Start() {
    if (!ObjectGroup) return;
    engine::Transform* group = ObjectGroup->transform();
    _openPosition = group->position();
    _openScale = group->localScale();
    _openRotation = group->localEulerAngles();
    _closedPosition = _openPosition + HiddenPositionOffset;
    _closedRotation = _openRotation + HiddenRotationOffset;
    // The scale is a factor, unlike the two offsets: 0.25 on an open scale of 2 gives 0.5, and the
    // default 0 shrinks the group to nothing.
    _closedScale = _openScale * HiddenScale;
    // The closed pose is applied directly, without a tween, so the flag is folded from the start.
    group->SetPosition(_closedPosition);
    group->SetLocalEulerAngles(_closedRotation);
    group->SetLocalScale(_closedScale);
}

bool PetRaceFlagWave::Animating() const { return _anim && _anim->Active(); }

// Does nothing when no set exists, so it can be called at any time, OnDestroy included.
void PetRaceFlagWave::StopAnimations() {
    if (_anim) _anim->Kill();
    _anim.reset();
}

void PetRaceFlagWave::Show() {
    // The old set is killed first; otherwise two sets would drive the same transform towards
    // different poses.
    StopAnimations();
    if (!ObjectGroup) return;
    engine::GameObject* group = ObjectGroup.Get();
    _anim = LumoTween::CreateSet("FlagShow");
    _anim->Track(0)->AddMoveTo(group, _openPosition, ShowDuration, EaseType::EaseOutBounce);
    _anim->Track(1)->AddLocalRotateTo(group, _openRotation, ShowDuration, EaseType::EaseOutBounce);
    _anim->Track(2)->AddScaleTo(group, _openScale, ShowDuration, EaseType::EaseOutElastic);
    _anim->Play();
}

void PetRaceFlagWave::Hide() {
    StopAnimations();
    if (!ObjectGroup) return;
    engine::GameObject* group = ObjectGroup.Get();
    engine::Ref<PetRaceFlagWave> self(this);
    // The callback tests its Ref because it may run after the component is gone. Clearing the
    // trigger keeps an unused "Wave" from firing at the next showing.
    _anim = LumoTween::CreateSet("FlagShow", [self] {
        if (self && self->FlagAnimator) self->FlagAnimator->ResetTrigger("Wave");
    });
    _anim->Track(0)->AddMoveTo(group, _closedPosition, ShowDuration, EaseType::EaseInQuart);
    _anim->Track(1)->AddLocalRotateTo(group, _closedRotation, ShowDuration, EaseType::EaseInQuart);
    _anim->Track(2)->AddScaleTo(group, _closedScale, ShowDuration, EaseType::EaseInQuart);
    _anim->Play();
}

void PetRaceFlagWave::Wave() {
    if (FlagAnimator) FlagAnimator->SetTrigger("Wave");
}
