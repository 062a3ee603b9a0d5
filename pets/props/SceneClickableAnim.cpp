/*
 * Runs a tap on an animated prop as one fixed sequence, guarded by _inputAllowed. StartCooldown
 * closes that gate, and a delayed call by name or a disable opens it again. The end of the tap
 * animation leads back to idle through a separate callback, so EndCooldown and OnAnimEnded can
 * come in either order.
 */
#include "pets/props/SceneClickableAnim.h"

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsStrings.h"
#include "content/analytics/SessionManager.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "engine/core/CallTable.h"
#include "engine/core/Transform.h"
#include "pets/live/PetReaction.h"

namespace {

// The name must match the string given to Invoke and CancelInvoke below.
const bool kClickableAnimCalls = engine::CallTable::Add<SceneClickableAnim>("EndCooldown", &SceneClickableAnim::EndCooldown);

struct ActivityRow {
    PetReactTrigger Trigger;
    const char* Activity;
    const char* Habitat;
};
// What to log for a trigger. One without a row, such as Mud or None, logs nothing and raises no
// session count.
constexpr ActivityRow kActivities[] = {
    {PetReactTrigger::AntHill, AnalyticsStrings::ANT_MOUND, AnalyticsStrings::SAFARI},
    {PetReactTrigger::SeagullPoop, AnalyticsStrings::SEAGULL, AnalyticsStrings::BEACH},
    {PetReactTrigger::StarTree, AnalyticsStrings::STARS, AnalyticsStrings::WHIMSY},
};

}  // namespace

void SceneClickableAnim::Initialize() {
    if (SpineAnim) SpineAnim->PlayAnimation(IdleAnim, Loop, {}, TimeScale);
}

void SceneClickableAnim::OnTap(const engine::Vector3& position, const engine::Vector3& hitPoint) {
    if (!_inputAllowed) return;
    // 1. The base tap.
    SceneClickable::OnTap(position, hitPoint);
    // 2. The reaction, with this prop as its source.
    PetReaction reaction;
    reaction.Source.InUse = true;
    reaction.Source.Transform = transform();
    // 3. The habitat activity of the trigger.
    for (const ActivityRow& row : kActivities) {
        // The loop goes on after a match, so a trigger listed twice would be logged and counted
        // twice.
        if (row.Trigger != _petReactTrigger) continue;
        if (AnalyticsManager* analytics = Manager::AnalyticsManager())
            analytics->LogEvent(AnalyticsStrings::HABITAT_ACTIVITY,
                                AnalyticsParameters{{AnalyticsStrings::ACTIVITY_NAME, std::string(row.Activity)},
                                                    {AnalyticsStrings::POINTS_AWARDED, 0},
                                                    {AnalyticsStrings::HABITAT, std::string(row.Habitat)}},
                                AnalyticsFlags::ALL);
        if (SessionManager* session = Manager::SessionManager()) session->IncreaseHabitatActivitiesCompleted();
    }
    // 4. Nearby pets react.
    Signal::Send<SignalType::PetReactTrigger>(_petReactTrigger, reaction);
    // 5. The tap animation and its cooldown.
    if (SpineAnim) {
        // The animation may end after the prop is gone, hence the Ref and its test.
        engine::Ref<SceneClickableAnim> self(this);
        SpineAnim->PlayAnimation(
            TapAnim, false,
            [self] {
                if (self) self->OnAnimEnded();
            },
            TimeScale);
        StartCooldown();
    }
    // 6. The extra sound at the prop.
    if (PlaySound != SoundId::Unkknown)
        if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(PlaySound, {}, transform()->position());
}

void SceneClickableAnim::StartCooldown() {
    if (Cooldown > 0.0f) {
        _inputAllowed = false;
        Invoke("EndCooldown", Cooldown);
    } else {
        // With a Cooldown of zero or less the next tap is accepted at once, even in the middle of
        // the tap animation.
        _inputAllowed = true;
    }
}

void SceneClickableAnim::OnAnimEnded() {
    if (SpineAnim) SpineAnim->PlayAnimation(IdleAnim, Loop, {}, TimeScale);
    // Called after idle has started, so a handler can start another animation without idle
    // replacing it.
    if (OnAnimDone) OnAnimDone();
}

void SceneClickableAnim::OnDisable() {
    // Otherwise a call left over from before the disable could end a later cooldown too early.
    CancelInvoke("EndCooldown");
    _inputAllowed = true;
}
