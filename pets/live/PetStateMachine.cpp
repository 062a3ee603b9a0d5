/*
 * Assembles an animator controller in code: the parameters first, then one layer of states with
 * generated clips and the transitions between them. Idle is the resting point: bool flags lead
 * from it to looping states and back, while triggers start one-shot states that return to it by
 * exit time. States, parameters and conditions are tied together by plain strings, so a renamed
 * parameter must change where it is declared, in each condition and in whatever sets it. Register
 * hands over Build itself, not a finished controller.
 */
#include "pets/live/PetStateMachine.h"

#include <string>

#include "content/tables/CharacterAnimationData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "pets/live/AnimEventSignaler.h"
#include "pets/live/AnimNames.h"
#include "pets/live/IdleBreakTrigger.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using Mode = engine::AnimatorConditionMode;
using Type = engine::AnimatorControllerParameterType;

// A clip of `length` seconds: the model bobs up by `hop` and sways by `sway` degrees.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool loop, float hop, float sway) {
    // Both curves begin and end at 0, so a loop joins without a jump and a one-shot ends in its
    // rest pose. With length 2 and sway 2, the roll reaches +2 at 0.5 s and -2 at 1.5 s, while the
    // bob has its single peak at 1 s.
    auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
    AnimationCurve bob;
    bob.AddKey(0.0f, 0.0f);
    bob.AddKey(length * 0.5f, hop);
    bob.AddKey(length, 0.0f);
    clip->SetCurve("", AnimatedProperty::LocalPositionY, bob);
    AnimationCurve roll;
    roll.AddKey(0.0f, 0.0f);
    roll.AddKey(length * 0.25f, sway);
    roll.AddKey(length * 0.75f, -sway);
    roll.AddKey(length, 0.0f);
    clip->SetCurve("", AnimatedProperty::LocalRotationZ, roll);
    return clip;
}

// Adds a non-looping state that leaves for Idle by exit time, with no condition, so it needs no
// parameter to end. It returns the state so that the caller can attach a behaviour to it.
engine::AnimatorState& OneShot(engine::AnimatorControllerLayer& layer, const char* name, float length, float hop,
                               float sway) {
    auto& state = layer.AddState(name, Clip(name, length, false, hop, sway));
    auto& back = state.AddTransition(AnimNames::GENERIC_Idle);
    back.hasExitTime = true;
    back.duration = 0.1f;
    return state;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> PetStateMachine::Build() {
    auto c = std::make_shared<engine::AnimatorController>(kKey);
    for (const char* trigger : {"Happy", "PickedUp", "LookUp", "Investigate", "Reveal", "Chew", "Disgust",
                                "Makeover", "IdleBreak"})
        c->AddParameter(trigger, Type::Trigger);
    // Bools hold their value until set again, so one flag can serve both directions: If takes the
    // pet into Moving or Sit, IfNot brings it back.
    for (const char* flag : {"Moving", "Sit", "Excited"}) c->AddParameter(flag, Type::Bool);
    for (const char* whole : {"HappyIndex", "Gait", "IdleBreakIndex"}) c->AddParameter(whole, Type::Int);
    for (const char* value : {"ReactBlend", "Speed", "MoveBlend"}) c->AddParameter(value, Type::Float);

    auto& layer = c->AddLayer("Base Layer");
    auto& idle = layer.AddState(AnimNames::GENERIC_Idle, Clip("Idle", 2.0f, true, 0.03f, 2.0f));
    idle.AddStateMachineBehaviour<AnimEventSignaler>(AnimType::Idle);
    auto& breaks = idle.AddStateMachineBehaviour<IdleBreakTrigger>();
    // These names must match the parameters declared above, because the idle-break transitions
    // further down test the same two.
    breaks.IdleBreakTriggerParam = "IdleBreak";
    breaks.IdleBreakIndexParam = "IdleBreakIndex";
    breaks.IdleBreakWaitRange = {4.0f, 8.0f};
    // Spans the indices 0, 1 and 2 that the three idle-break transitions compare against; a
    // further break needs this range and the loop bound widened with it.
    breaks.IdleBreakIndexRange = {0.0f, 2.0f};

    auto& moving = layer.AddState(AnimNames::GENERIC_Moving, Clip("Moving", 1.0f, true, 0.15f, 4.0f));
    moving.AddStateMachineBehaviour<AnimEventSignaler>(AnimType::Moving);
    // Moving is entered from Idle, not from Sit: a sitting pet whose Moving flag turns on stays
    // seated until Sit is false, then passes through Idle.
    idle.AddTransition(AnimNames::GENERIC_Moving).AddCondition(Mode::If, 0, "Moving").duration = 0.1f;
    moving.AddTransition(AnimNames::GENERIC_Idle).AddCondition(Mode::IfNot, 0, "Moving").duration = 0.1f;

    auto& sit = layer.AddState(AnimNames::PET_Sit, Clip("Sit", 2.0f, true, -0.1f, 1.0f));
    sit.AddStateMachineBehaviour<AnimEventSignaler>(AnimType::Sit);
    idle.AddTransition(AnimNames::PET_Sit).AddCondition(Mode::If, 0, "Sit").duration = 0.2f;
    sit.AddTransition(AnimNames::GENERIC_Idle).AddCondition(Mode::IfNot, 0, "Sit").duration = 0.2f;

    // One row per requested state: its trigger, the kind its signaler carries and the clip's
    // length, hop and sway. A new row also needs its trigger in the parameter list above.
    const struct {
        const char* state;
        const char* trigger;
        AnimType kind;
        float length, hop, sway;
    } requested[] = {
        {AnimNames::PET_Happy, "Happy", AnimType::Happy, 1.2f, 0.4f, 8.0f},
        {AnimNames::PET_PickedUp, "PickedUp", AnimType::PickUp, 1.0f, 0.1f, 12.0f},
        {AnimNames::PET_LookUp, "LookUp", AnimType::LookUp, 1.5f, 0.05f, 3.0f},
        {AnimNames::PET_Investigate, "Investigate", AnimType::Investigate, 2.0f, -0.05f, 6.0f},
        {AnimNames::PET_Reveal, "Reveal", AnimType::Reveal, 1.5f, 0.5f, 10.0f},
        {AnimNames::PET_Chew, "Chew", AnimType::Chew, 1.5f, 0.05f, 4.0f},
        {AnimNames::PET_Disgust, "Disgust", AnimType::Disgust, 1.2f, -0.05f, 10.0f},
        {AnimNames::PET_Makeover, "Makeover", AnimType::Makeover, 2.0f, 0.2f, 15.0f},
    };
    for (const auto& r : requested) {
        OneShot(layer, r.state, r.length, r.hop, r.sway).AddStateMachineBehaviour<AnimEventSignaler>(r.kind);
        // Starting from any state lets a trigger interrupt whatever is playing, another one-shot
        // included. Barring a transition to itself keeps a repeated trigger from restarting the
        // state that is already running.
        auto& t = layer.AddAnyStateTransition(r.state).AddCondition(Mode::If, 0, r.trigger);
        t.canTransitionToSelf = false;
        t.duration = 0.1f;
        // Happy and the spin state share one trigger, so Excited has to divide them; without this
        // condition both transitions would match while Excited is true.
        if (r.kind == AnimType::Happy) t.AddCondition(Mode::IfNot, 0, "Excited");
    }
    // Excited: the happy trigger while Excited spins.
    OneShot(layer, AnimNames::PET_HappySpin, 1.5f, 0.3f, 20.0f).AddStateMachineBehaviour<AnimEventSignaler>(
        AnimType::Excited);
    auto& spin = layer.AddAnyStateTransition(AnimNames::PET_HappySpin).AddCondition(Mode::If, 0, "Happy");
    spin.AddCondition(Mode::If, 0, "Excited");
    spin.canTransitionToSelf = false;
    spin.duration = 0.1f;

    // Idle breaks.
    const char* idleBreaks[] = {AnimNames::PET_PickMe, AnimNames::PET_Anticipation, AnimNames::PET_React};
    // The loop index is both the break's number and its strength: the hops are 0.1, 0.15 and 0.2.
    // These transitions start at Idle instead of any state, so a break does not cut into moving,
    // sitting or a requested animation.
    for (int i = 0; i < 3; ++i) {
        OneShot(layer, idleBreaks[i], 1.5f, 0.1f + 0.05f * static_cast<float>(i), 6.0f);
        auto& t = idle.AddTransition(idleBreaks[i]).AddCondition(Mode::If, 0, "IdleBreak");
        // Both conditions must hold: with IdleBreak set and IdleBreakIndex at 1, only the second
        // transition matches and PET_Anticipation plays.
        t.AddCondition(Mode::Equals, static_cast<float>(i), "IdleBreakIndex");
        t.duration = 0.1f;
    }
    // The rest of the named states, played directly.
    for (const char* name : {AnimNames::PET_DanceReact1, AnimNames::PET_DanceReact2, AnimNames::PET_Sleep,
                             AnimNames::PET_WakeUp, AnimNames::PET_Chomp, AnimNames::PET_EatReactEnjoy,
                             AnimNames::PET_EatReactDisgust, AnimNames::PET_EatReactMeh,
                             AnimNames::PET_GroomCelebrate, AnimNames::PET_GroomScrub, AnimNames::PET_GroomRinse,
                             AnimNames::PET_GroomShake, AnimNames::PET_GroomDry})
        OneShot(layer, name, 1.5f, 0.1f, 5.0f);
    layer.defaultState = AnimNames::GENERIC_Idle;
    return c;
}

void PetStateMachine::Register() { engine::AnimatorController::Register(kKey, &PetStateMachine::Build); }
