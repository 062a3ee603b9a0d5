// The pet state machines' behaviours on small controllers built here.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/live/AnimTimeDriver.h"
#include "pets/live/AnimationEventHandler.h"
#include "pets/live/AnimatorEventHandler.h"
#include "pets/live/AnimatorStateMachineRandInt.h"
#include "pets/live/ClearBoolParamOnExit.h"
#include "pets/live/IdleBreakTrigger.h"
#include "pets/live/PetDanceTimeDriver.h"
#include "pets/live/ResetParamOnExitBehaviour.h"

namespace {

using BMode = engine::AnimatorConditionMode;
using BParam = engine::AnimatorControllerParameterType;

std::shared_ptr<engine::AnimationClip> BehaviourClip(const std::string& name, float length, bool loop) {
    return std::make_shared<engine::AnimationClip>(name, length, loop);
}

class PetAnimatorBehavioursTest : public ::testing::Test {
protected:
    // A new engine for each test keeps objects and time from leaking into the next one. log_ is a
    // member, so it is capturing before the engine is created and still exists when TearDown
    // destroys it.
    void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
    void TearDown() override { engine_.reset(); }

    // Runs one step before returning, so the caller finds the machine already in its first added
    // state. Listeners or parameters set afterwards miss that first frame.
    engine::Animator* Play(std::shared_ptr<engine::AnimatorController> controller) {
        auto* animator = engine::GameObject::Create("Model")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
        engine_->Step();
        return animator;
    }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(PetAnimatorBehavioursTest, RandomWholeNumbersCoverTheirRoundedOrTruncatedRanges) {
    auto c = std::make_shared<engine::AnimatorController>("Draws");
    c->AddParameter("N", BParam::Int);
    c->AddParameter("Break", BParam::Trigger);
    c->AddLayer("Base").AddState("Idle");
    engine::Animator* animator = Play(c);

    // Every draw builds a new behaviour and calls Draw directly, without entering a state. The
    // parameter N on the animator is thus the only thing that carries a result out.
    auto randInt = [animator](float x, float y) {
        return [animator, x, y] {
            AnimatorStateMachineRandInt r;
            r.ParamName = "N";
            r.MinMaxValue = {x, y};
            r.Draw(*animator);
        };
    };
    // FireIdleBreak writes the index and also sets the trigger. No transition here uses Break and
    // the engine is not stepped again, so the trigger is still set when the test reads it at the
    // end.
    auto idleBreak = [animator](float x, float y) {
        return [animator, x, y] {
            IdleBreakTrigger b;
            b.IdleBreakIndexParam = "N";
            b.IdleBreakTriggerParam = "Break";
            b.IdleBreakIndexRange = {x, y};
            b.FireIdleBreak(*animator);
        };
    };
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::set<int> expected;
    };
    // The ends of the range become whole numbers and both can be drawn. Rounding turns (0.6, 2.4)
    // into 1 to 2. For (0.5, 2.5), halves to even give 0 to 2, where rounding halves up would give
    // 1 to 3. Truncation turns (0.9, 2.9) into 0 to 2, where rounding would give 1 to 3.
    const Case cases[] = {
        {"RandInt (0, 1)", randInt(0.0f, 1.0f), {0, 1}},
        {"RandInt (0.6, 2.4) rounds", randInt(0.6f, 2.4f), {1, 2}},
        {"RandInt (0.5, 2.5) rounds halves to even", randInt(0.5f, 2.5f), {0, 1, 2}},
        {"IdleBreak (0.9, 2.9) truncates", idleBreak(0.9f, 2.9f), {0, 1, 2}},
    };
    for (const Case& test : cases) {
        std::set<int> seen;
        // Comparing whole sets catches a number outside the range as well as one that never comes
        // up. With at most three values, 400 even draws leave practically no chance of missing
        // one.
        for (int i = 0; i < 400; ++i) {
            test.draw();
            seen.insert(animator->GetInteger("N"));
        }
        EXPECT_EQ(seen, test.expected) << test.name;
    }
    EXPECT_TRUE(animator->GetBool("Break"));
}

TEST_F(PetAnimatorBehavioursTest, ClearBoolParamOnExitKeepsTheBoolOnASelfTransition) {
    auto c = std::make_shared<engine::AnimatorController>("Clear");
    c->AddParameter("Flag", BParam::Bool);
    c->AddParameter("Again", BParam::Trigger);
    c->AddParameter("Leave", BParam::Trigger);
    auto& layer = c->AddLayer("Base");
    auto& act = layer.AddState("Act", BehaviourClip("Act", 1.0f, true));
    layer.AddState("Rest", BehaviourClip("Rest", 1.0f, true));
    // Any state includes Act itself, so Again leads from Act back into Act, while Leave below is a
    // real departure.
    layer.AddAnyStateTransition("Act").AddCondition(BMode::If, 0, "Again");
    act.AddTransition("Rest").AddCondition(BMode::If, 0, "Leave");
    act.AddStateMachineBehaviour<ClearBoolParamOnExit>().BoolParam = "Flag";
    engine::Animator* animator = Play(c);
    animator->SetBool("Flag", true);

    animator->SetTrigger("Again");
    engine_->StepFrames(3);
    // The flag must outlive the self-transition. The second half shows that the behaviour really
    // is at work: without it, this check would also pass if the behaviour never cleared anything.
    EXPECT_TRUE(animator->GetBool("Flag"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Act");

    animator->SetTrigger("Leave");
    engine_->StepFrames(3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Rest");
    EXPECT_FALSE(animator->GetBool("Flag"));
}

TEST_F(PetAnimatorBehavioursTest, TheHalfwayEventFiresOncePerVisit) {
    auto c = std::make_shared<engine::AnimatorController>("Events");
    c->AddParameter("Go", BParam::Bool);
    auto& layer = c->AddLayer("Base");
    layer.AddState("Rest", BehaviourClip("Rest", 1.0f, true));
    auto& act = layer.AddState("Act", BehaviourClip("Act", 1.0f, true));
    layer.states[0].AddTransition("Act").AddCondition(BMode::If, 0, "Go");
    act.AddTransition("Rest").AddCondition(BMode::IfNot, 0, "Go");
    auto& handler = act.AddStateMachineBehaviour<AnimatorEventHandler>();
    handler.OnEnterAnimEventIndex = 1;
    handler.OnUpdateAnimEventIndex = 2;
    // The threshold is a percentage of one pass, so 50 on this 1 s clip means 0.5 s after entry.
    handler.OnUpdateAnimEventPerc = 50.0f;
    handler.OnExitAnimEventIndex = 3;
    handler.name = "Act events";
    engine::Animator* animator = Play(c);
    // Rest carries no behaviour, so nothing can fire before the component and its listeners are in
    // place; Act is entered only once Go is set.
    auto* events = animator->gameObject()->AddComponent<AnimationEventHandler>();
    std::string fired;
    events->OnEvent.AddListener([&] { fired += "enter "; });
    events->OnEvent2.AddListener([&] { fired += "half "; });
    events->OnEvent3.AddListener([&] { fired += "exit "; });

    animator->SetBool("Go", true);
    // The two steps bracket the halfway point: 0.45 s is still short of 0.5 s, and 0.55 s is past
    // it. The margin on each side leaves room for the frame or so that the transition takes.
    engine_->StepSeconds(0.45f);
    EXPECT_EQ(fired, "enter ");
    engine_->StepSeconds(0.1f);
    EXPECT_EQ(fired, "enter half ");
    engine_->StepSeconds(2.0f);  // later passes fire nothing more
    EXPECT_EQ(fired, "enter half ");
    EXPECT_TRUE(log_.Contains("Entering StateMachine for: Act events animator: "));

    animator->SetBool("Go", false);
    // Two frames are enough to leave Act and fire the exit event. Coming back is a new visit, so
    // the halfway event is armed again and fires within the next 0.6 s.
    engine_->StepFrames(2);
    animator->SetBool("Go", true);
    engine_->StepSeconds(0.6f);
    EXPECT_EQ(fired, "enter half exit enter half ");
}

TEST_F(PetAnimatorBehavioursTest, ClipEventsReachTheEventListsByName) {
    auto clip = BehaviourClip("Wave", 1.0f, true);
    // The higher-numbered event comes earlier in the clip, so the expected "4 1 " shows that clip
    // time sets the order and the function name picks the list. The name without a number leads to
    // OnEvent.
    clip->AddEvent(0.25f, "OnAnimationEvent4");
    clip->AddEvent(0.5f, "OnAnimationEvent");
    auto c = std::make_shared<engine::AnimatorController>("Clip");
    c->AddLayer("Base").AddState("Wave", clip);
    // Built by hand instead of through Play, so the listeners are attached before the clip plays
    // its first frame.
    auto* animator = engine::GameObject::Create("Model")->AddComponent<engine::Animator>();
    auto* events = animator->gameObject()->AddComponent<AnimationEventHandler>();
    std::string fired;
    events->OnEvent.AddListener([&] { fired += "1 "; });
    events->OnEvent4.AddListener([&] { fired += "4 "; });
    animator->SetRuntimeAnimatorController(c);
    // Long enough to pass both events at 0.25 s and 0.5 s, yet short of 1.25 s, when the looping
    // clip would reach the first one again.
    engine_->StepSeconds(0.6f);
    EXPECT_EQ(fired, "4 1 ");
}

TEST_F(PetAnimatorBehavioursTest, IdleBreaksFireOncePerVisitAfterTheirWait) {
    auto c = std::make_shared<engine::AnimatorController>("Idle");
    c->AddParameter("Break", BParam::Trigger);
    c->AddParameter("Index", BParam::Int);
    auto& layer = c->AddLayer("Base");
    auto& idle = layer.AddState("Idle", BehaviourClip("Idle", 1.0f, true));
    // Break needs no condition to return: it plays its 0.5 s and leaves by exit time.
    layer.AddState("Break", BehaviourClip("Break", 0.5f, false)).AddTransition("Idle").hasExitTime = true;
    idle.AddTransition("Break").AddCondition(BMode::If, 0, "Break");
    auto& trigger = idle.AddStateMachineBehaviour<IdleBreakTrigger>();
    trigger.IdleBreakTriggerParam = "Break";
    trigger.IdleBreakIndexParam = "Index";
    // Equal ends take the chance out of both draws: the wait is exactly 1 s and the index exactly
    // 3.
    trigger.IdleBreakWaitRange = {1.0f, 1.0f};
    trigger.IdleBreakIndexRange = {3.0f, 3.0f};
    engine::Animator* animator = Play(c);

    // Time since the start, roughly: Idle at 0.9 s, Break from 1.0 s and seen at 1.1 s, Idle again
    // from 1.5 s and seen at 1.7 s. At 2.2 s the second visit is only 0.7 s old, so nothing fires.
    // It does at about 2.5 s, and the last check at 2.8 s falls inside the 0.5 s that Break lasts.
    engine_->StepSeconds(0.9f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    engine_->StepSeconds(0.2f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Break");
    EXPECT_EQ(animator->GetInteger("Index"), 3);
    engine_->StepSeconds(0.6f);  // back in Idle: a new visit waits its own second
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    engine_->StepSeconds(0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    engine_->StepSeconds(0.6f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Break");
}

TEST_F(PetAnimatorBehavioursTest, ResetOnExitSetsTheNamedParameters) {
    auto c = std::make_shared<engine::AnimatorController>("Reset");
    c->AddParameter("B", BParam::Bool);
    c->AddParameter("I", BParam::Int);
    c->AddParameter("F", BParam::Float);
    c->AddParameter("T", BParam::Trigger);
    c->AddParameter("Leave", BParam::Trigger);
    auto& layer = c->AddLayer("Base");
    auto& act = layer.AddState("Act");
    layer.AddState("Rest");
    act.AddTransition("Rest").AddCondition(BMode::If, 0, "Leave");
    auto& reset = act.AddStateMachineBehaviour<ResetParamOnExitBehaviour>();
    // The values differ from what the parameters hold beforehand, so a write that did not happen
    // would show. T is used by no transition and therefore stays set after the exit.
    reset.BoolParamName = "B";
    reset.BoolParamValue = true;
    reset.IntParamName = "I";
    reset.IntParamValue = 4;
    reset.TriggerParamName = "T";
    reset.TriggerParamValue = true;  // the float is left unnamed
    engine::Animator* animator = Play(c);
    // A value other than zero, so that a behaviour writing its unnamed float anyway would be
    // noticed.
    animator->SetFloat("F", 2.5f);
    animator->SetTrigger("Leave");
    engine_->StepFrames(2);
    EXPECT_TRUE(animator->GetBool("B"));
    EXPECT_EQ(animator->GetInteger("I"), 4);
    EXPECT_TRUE(animator->GetBool("T"));
    EXPECT_FLOAT_EQ(animator->GetFloat("F"), 2.5f);
    // The whole log is scanned because the empty float name has to be skipped quietly, not tried
    // and warned about.
    for (const auto& line : log_.Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(PetAnimatorBehavioursTest, TheTimeDriverHoldsTheStateAtItsParameter) {
    auto c = std::make_shared<engine::AnimatorController>("Driven");
    c->AddParameter("Amount", BParam::Float);
    auto& state = c->AddLayer("Base").AddState("Turn", BehaviourClip("Turn", 2.0f, false));
    auto& driver = state.AddStateMachineBehaviour<AnimTimeDriver>();
    driver.ParamName = "Amount";
    driver.ParamRange = {10.0f, 20.0f};
    driver.AnimRange = {0.2f, 0.6f};
    engine::Animator* animator = Play(c);
    // The parameter's place in ParamRange is carried over to AnimRange: 15 is halfway from 10 to
    // 20, giving 0.2 + 0.5 * 0.4 = 0.4. Values outside are held at the ends, so 30 counts as 20
    // and gives 0.6, and 0 counts as 10 and gives 0.2.
    const struct {
        float amount, time;
    } cases[] = {{15.0f, 0.4f}, {30.0f, 0.6f}, {0.0f, 0.2f}};
    for (const auto& test : cases) {
        animator->SetFloat("Amount", test.amount);
        // Three frames tell holding from merely starting there: left to play on, the state would
        // drift by 3/120 = 0.025, well beyond the tolerance of 0.009, which just covers the single
        // frame of 0.0083.
        engine_->StepFrames(3);
        // Each jump applies in the next step, which then plays one frame on (1/60 s of 2 s).
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, test.time, 0.009) << test.amount;
    }
}

TEST_F(PetAnimatorBehavioursTest, ADanceEnteredByItsOwnTransitionStartsAtItsParameter) {
    struct Case {
        const char* trigger;
        float duration;
        bool driven;
    };
    // Both ways into Dance are tried with an instant switch and with a 0.1 s blend, because a
    // state can be entered while the previous one is still fading out. Only Rest's own transition,
    // on Go, is expected to apply the parameter.
    const Case cases[] = {{"Go", 0.0f, true}, {"Go", 0.1f, true}, {"Any", 0.0f, false}, {"Any", 0.1f, false}};
    for (const Case& test : cases) {
        auto c = std::make_shared<engine::AnimatorController>("Dance");
        c->AddParameter("Amount", BParam::Float);
        c->AddParameter("Go", BParam::Trigger);
        c->AddParameter("Any", BParam::Trigger);
        auto& layer = c->AddLayer("Base");
        auto& rest = layer.AddState("Rest", BehaviourClip("Rest", 1.0f, true));
        auto& dance = layer.AddState("Dance", BehaviourClip("Dance", 2.0f, true));
        rest.AddTransition("Dance").AddCondition(BMode::If, 0, "Go").duration = test.duration;
        auto& any = layer.AddAnyStateTransition("Dance").AddCondition(BMode::If, 0, "Any");
        any.duration = test.duration;
        any.canTransitionToSelf = false;
        auto& driver = dance.AddStateMachineBehaviour<PetDanceTimeDriver>();
        driver.ParamName = "Amount";
        // ParamRange is left at its default, which acts as 0 to 1 here: Amount 0.5 is halfway, so
        // the dance starts at 0.2 + 0.5 * 0.4 = 0.4.
        driver.AnimRange = {0.2f, 0.6f};
        engine::Animator* animator = Play(c);
        animator->SetFloat("Amount", 0.5f);
        animator->SetTrigger(test.trigger);
        // A third of a second also outlasts the 0.1 s blend, so Dance is the current state by the
        // time it is read.
        engine_->StepFrames(20);
        const float time = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Dance") << test.trigger << test.duration;
        // 20 frames are a sixth of a pass of 2 s: from 0.4 (driven) or from the start.
        if (test.driven) {
            // The lower bound shows that the dance plays on from its start point, reaching about
            // 0.4 + 0.167 = 0.567. Holding the time at every frame, as AnimTimeDriver does, would
            // leave it near 0.4.
            EXPECT_GT(time, 0.5f) << test.trigger << test.duration;
            EXPECT_LT(time, 0.4f + 1.0f / 6.0f + 0.01f) << test.trigger << test.duration;
        } else {
            EXPECT_LT(time, 1.0f / 6.0f + 0.01f) << test.trigger << test.duration;
        }
        // The engine is shared by all four cases, so each animator is removed before the next is
        // built.
        engine::Object::DestroyImmediate(animator->gameObject());
    }
}

}  // namespace
