// PetAnimatorController over a small rig: a pet object with an Animator on its "Model" child,
// playing a controller built here, and a table set by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/console/StateTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/live/AnimEventSignaler.h"
#include "pets/live/PetAnimatorController.h"

namespace {

using Mode = engine::AnimatorConditionMode;
using Param = engine::AnimatorControllerParameterType;

// Idle (looping) -> Happy (0.5 s) on the trigger Happy, back at its end; Idle -> Sit while Sit.
// Idle, Happy and Sit report their kinds.
std::shared_ptr<engine::AnimatorController> RigController() {
    auto c = std::make_shared<engine::AnimatorController>("PetRig");
    c->AddParameter("Happy", Param::Trigger);
    // No transition reads HappyIndex, ReactBlend, Speed or WalkSpeed. They are declared so that
    // the tests can read back what a request wrote.
    c->AddParameter("HappyIndex", Param::Int);
    c->AddParameter("Sit", Param::Bool);
    c->AddParameter("ReactBlend", Param::Float);
    c->AddParameter("Speed", Param::Float);
    c->AddParameter("WalkSpeed", Param::Float);
    auto& layer = c->AddLayer("Base");
    auto& idle = layer.AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f, true));
    auto& happy = layer.AddState("Happy", std::make_shared<engine::AnimationClip>("Happy", 0.5f, false));
    auto& sit = layer.AddState("Sit", std::make_shared<engine::AnimationClip>("Sit", 1.0f, true));
    idle.AddTransition("Happy").AddCondition(Mode::If, 0, "Happy");
    happy.AddTransition("Idle").hasExitTime = true;
    idle.AddTransition("Sit").AddCondition(Mode::If, 0, "Sit");
    sit.AddTransition("Idle").AddCondition(Mode::IfNot, 0, "Sit");
    idle.AddStateMachineBehaviour<AnimEventSignaler>(AnimType::Idle);
    happy.AddStateMachineBehaviour<AnimEventSignaler>(AnimType::Happy);
    sit.AddStateMachineBehaviour<AnimEventSignaler>(AnimType::Sit);
    return c;
}

AnimatorParam MakeParam(ParamType type, const std::string& name, float f = 0, int i = 0, bool b = false) {
    AnimatorParam p;
    p.Type = type;
    p.Name = name;
    p.FloatValue = f;
    p.IntValue = i;
    p.BoolValue = b;
    return p;
}

CharacterAnimationData RigTable() {
    CharacterAnimationData t;
    t.DefaultValues.Type = AnimType::DefaultValues;
    // These are written before the requested row. Without them, a Happy request after Sit would
    // leave Sit true and ReactBlend at 0.5, as the Happy row names neither.
    t.DefaultValues.Params = {MakeParam(ParamType::BOOL, "Sit"), MakeParam(ParamType::FLOAT, "ReactBlend", 0.0f)};
    CharacterAnimatorState happy;
    happy.Label = "Happy";
    happy.Type = AnimType::Happy;
    happy.Params = {MakeParam(ParamType::TRIGGER, "Happy", 0, 0, true), MakeParam(ParamType::INT, "HappyIndex", 0, 2)};
    CharacterAnimatorState sit;
    sit.Label = "Sit";
    sit.Type = AnimType::Sit;
    sit.Params = {MakeParam(ParamType::BOOL, "Sit", 0, 0, true), MakeParam(ParamType::FLOAT, "ReactBlend", 0.5f)};
    CharacterAnimatorState idle;
    idle.Label = "Idle";
    idle.Type = AnimType::Idle;
    // For a trigger the bool decides between setting and resetting, so an Idle request takes back
    // a Happy that has not been used yet.
    idle.Params = {MakeParam(ParamType::TRIGGER, "Happy", 0, 0, false)};
    t.States = {happy, sit, idle};
    // Speed is listed twice, so one live value must reach two animator parameters. The entry for
    // Other is there to show that ReactBlend stays untouched.
    t.LiveParams = {{"Speed", "Speed"}, {"Speed", "WalkSpeed"}, {"Other", "ReactBlend"}};
    return t;
}

class PetAnimatorControllerTest : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
    void TearDown() override { engine_.reset(); }

    // The Animator child comes first because the controller looks for it while the pet is being
    // built; with withAnimator false, the error is logged before this returns. No step is taken
    // here, so tests that need a running machine step the engine themselves.
    PetAnimatorController* MakePet(const std::string& name, bool withAnimator = true) {
        engine::GameObject* root = engine::GameObject::Create(name);
        if (withAnimator) {
            auto* animator = engine::GameObject::Create("Model", root->transform())->AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(RigController());
        }
        auto* controller = root->AddComponent<PetAnimatorController>();
        controller->SetAnimationDataManually(RigTable());
        return controller;
    }
    // Steps until `done` holds (at most `frames`); true when it did.
    template <class F>
    bool StepUntil(F done, int frames = 300) {
        // The condition is tested before each step and once more at the end, so a condition that
        // already holds costs no frame. The 300 frames are 5 s, ten times the length of Happy.
        for (int i = 0; i < frames && !done(); ++i) engine_->Step();
        return done();
    }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(PetAnimatorControllerTest, ARequestAppliesDefaultsThenItsRowWithTheSpeed) {
    PetAnimatorController* pet = MakePet("Pet");
    engine_->Step();
    engine::Animator* animator = pet->GetAnimator();
    ASSERT_NE(animator, nullptr);
    // Both defaulted parameters are moved off their defaults first; otherwise the checks below
    // would pass even if no default were applied.
    animator->SetBool("Sit", true);
    animator->SetFloat("ReactBlend", 0.7f);

    pet->GoToState(AnimType::Happy, 2.0f);
    EXPECT_FALSE(animator->GetBool("Sit"));  // the defaults came first
    EXPECT_FLOAT_EQ(animator->GetFloat("ReactBlend"), 0.0f);
    EXPECT_EQ(animator->GetInteger("HappyIndex"), 2);
    // No step has run since the request, so its parameters are written inside GoToState and the
    // trigger has not yet been used by the transition.
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    EXPECT_EQ(pet->GetLastRequestedState(), AnimType::Happy);

    pet->GoToState(AnimType::Idle, 1.0f);  // a false trigger resets it
    EXPECT_FALSE(animator->GetBool("Happy"));

    // A row's own value wins over the default of the same parameter.
    pet->GoToState(AnimType::Sit, 1.0f);
    EXPECT_TRUE(pet->GetBoolParam("Sit"));
    EXPECT_FLOAT_EQ(animator->GetFloat("ReactBlend"), 0.5f);
}

TEST_F(PetAnimatorControllerTest, TwoCallbacksOfOneKindCompleteAtSuccessiveEnds) {
    PetAnimatorController* pet = MakePet("Pet");
    engine_->Step();
    std::vector<std::string> ran;
    // Only one callback can be pending. The first request takes that place, and the second one's
    // callback waits, though its parameters are applied at once; hence a single delegate line in
    // the log.
    pet->GoToState(AnimType::Happy, 1.0f, [&] { ran.push_back("first"); });
    pet->GoToState(AnimType::Happy, 1.0f, [&] { ran.push_back("second"); });
    EXPECT_EQ(log_.Count("[PET]  Setting New Happy Animation end delegate."), 1);

    ASSERT_TRUE(StepUntil([&] { return !ran.empty(); }));
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_TRUE(log_.Contains("[PET] Happy Animation ended. Playing End Action..."));
    EXPECT_TRUE(log_.Contains("Entering StateMachine for: AnimEventSignaler animator: "));
    engine_->Step();  // the waiting request takes its turn
    EXPECT_EQ(log_.Count("[PET]  Setting New Happy Animation end delegate."), 2);
    EXPECT_EQ(pet->PendingEndType(), AnimType::Happy);

    // Both triggers were used by the one visit; the next Happy ends the second request.
    engine_->StepFrames(5);
    EXPECT_EQ(ran.size(), 1u);
    // Setting a trigger twice before it is used still gives one visit, so a further Happy has to
    // be requested. This request has no callback and adds nothing to the queue; its end completes
    // the one already waiting.
    pet->GoToState(AnimType::Happy, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran.back(), "second");
    EXPECT_EQ(pet->PendingEndType(), AnimType::None);
}

TEST_F(PetAnimatorControllerTest, AnotherPetsEndOfTheAwaitedKindCompletesTheRequest) {
    PetAnimatorController* waiting = MakePet("Waiting");
    PetAnimatorController* other = MakePet("Other");
    engine_->Step();
    int ran = 0;
    waiting->GoToState(AnimType::Happy, 0.0f, [&] { ++ran; });  // its own machine stands still
    // PetAnimationEnd carries a kind but no pet, so a controller waiting for Happy accepts the end
    // whichever pet it came from. Speed 0 keeps the waiting pet in Idle, which rules out that its
    // own animation ended.
    other->GoToState(AnimType::Happy, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return ran > 0; }));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(waiting->GetAnimator()->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(PetAnimatorControllerTest, OnlyTheAwaitedKindCompletes) {
    PetAnimatorController* pet = MakePet("Pet");
    engine_->Step();
    int ran = 0;
    pet->GoToState(AnimType::LookUp, 1.0f, [&] { ++ran; });  // no row: nothing set, still awaited
    // The last requested state changes only when a row is found, while the callback is registered
    // either way. The two can therefore disagree, as they do here.
    EXPECT_EQ(pet->GetLastRequestedState(), AnimType::None);
    EXPECT_TRUE(log_.Contains("[PET]  Setting New LookUp Animation end delegate."));
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Happy);
    EXPECT_EQ(ran, 0);
    // An end of another kind is still logged, so this message alone does not prove that a callback
    // ran.
    EXPECT_TRUE(log_.Contains("[PET] Happy Animation ended. Playing End Action..."));
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::LookUp);
    // The second signal checks that a callback is used up by its first matching end.
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::LookUp);
    EXPECT_EQ(ran, 1);
}

TEST_F(PetAnimatorControllerTest, ARequestOnAnInactivePetIsLostWithItsCallback) {
    PetAnimatorController* pet = MakePet("Pet");
    engine_->Step();
    pet->gameObject()->SetActive(false);
    int ran = 0;
    pet->GoToState(AnimType::Happy, 1.0f, [&] { ++ran; });
    // Reactivating and stepping gives a postponed request the chance to show itself. Nothing
    // appears, so the request was dropped as a whole: no trigger, no last state and no callback.
    pet->gameObject()->SetActive(true);
    engine_->Step();
    EXPECT_FALSE(pet->GetAnimator()->GetBool("Happy"));
    EXPECT_EQ(pet->GetLastRequestedState(), AnimType::None);
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Happy);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(log_.Contains("Setting New"));
}

TEST_F(PetAnimatorControllerTest, ALiveParameterSetsEveryEntryOfItsName) {
    PetAnimatorController* pet = MakePet("Pet");
    engine_->Step();
    pet->UpdateLiveParam("Speed", 1.5f);
    // Had this call matched, both values below would read 9.0 instead of 1.5.
    pet->UpdateLiveParam("speed", 9.0f);  // names compare exactly
    engine::Animator* animator = pet->GetAnimator();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("WalkSpeed"), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("ReactBlend"), 0.0f);
}

TEST_F(PetAnimatorControllerTest, WithoutAStateMachineOrTableOnlyCallbacksWork) {
    PetAnimatorController* pet = MakePet("Bare", false);
    EXPECT_TRUE(log_.Contains("Character Animator not found!  Exceptions will occur!"));
    int ran = 0;
    // With no animator there is nothing to write the row to, yet the callback must be registered
    // and run. The engine is never stepped in this test, so neither registering nor completing
    // depends on a frame.
    pet->GoToState(AnimType::Happy, 1.0f, [&] { ++ran; });
    pet->UpdateLiveParam("Speed", 1.0f);
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Happy);
    EXPECT_EQ(ran, 1);

    // No data service: no table, no row, the callback still registers.
    PetAnimatorController* untabled = engine::GameObject::Create("Untabled")->AddComponent<PetAnimatorController>();
    EXPECT_EQ(untabled->AnimData(), nullptr);
    // ran is still 1 here, as the first pet's callback has been used up. The Sit end adds exactly
    // one more.
    untabled->GoToState(AnimType::Sit, 1.0f, [&] { ++ran; });
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Sit);
    EXPECT_EQ(ran, 2);
}

TEST_F(PetAnimatorControllerTest, ACallbackMayRequestTheNextAnimation) {
    PetAnimatorController* pet = MakePet("Pet");
    engine_->Step();
    std::vector<std::string> ran;
    pet->GoToState(AnimType::Happy, 1.0f, [&] {
        ran.push_back("happy");
        // The request is made while the end of Happy is still being handled. The inner callback
        // refers to the test's own ran, so it stays valid after the outer callback has been
        // released.
        pet->GoToState(AnimType::Sit, 1.0f, [&] { ran.push_back("sit"); });
    });
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Happy);
    // Sit is pending with no step in between, unlike a request that had to queue. The finished
    // request must therefore be cleared before its callback runs; clearing it afterwards would
    // wipe out Sit.
    EXPECT_EQ(pet->PendingEndType(), AnimType::Sit);
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Sit);
    EXPECT_EQ(ran, (std::vector<std::string>{"happy", "sit"}));
}

TEST_F(PetAnimatorControllerTest, TheStatePrinterShowsTheLastAndThePendingKind) {
    PetAnimatorController* pet = MakePet("Pet");
    engine_->Step();
    const engine::StatePrinter* printer = engine::StateTable::Find("PetAnimatorController");
    ASSERT_NE(printer, nullptr);
    // The printer is looked up by component name and gives text lines for one object; at(0) throws
    // if there are none, so a missing line fails the test.
    auto line = [&] { return engine::StateTable::Lines(*printer, *pet->gameObject(), "Pet").at(0); };
    EXPECT_EQ(line(), "state Pet PetAnimatorController last=None pending=none");
    pet->GoToState(AnimType::Happy, 1.0f, [] {});
    EXPECT_EQ(line(), "state Pet PetAnimatorController last=Happy pending=Happy");
    Signal::Send<SignalType::PetAnimationEnd>(AnimType::Happy);
    // An end clears only the pending kind, and the last requested one stays. An empty last prints
    // as "None", an empty pending as "none".
    EXPECT_EQ(line(), "state Pet PetAnimatorController last=Happy pending=none");
}

TEST_F(PetAnimatorControllerTest, ATableRequestAppliesItsLastRowAtOnce) {
    PetAnimatorController* pet = MakePet("Pet");
    engine_->Step();
    CharacterAnimationData other;
    CharacterAnimatorState first, last;
    // Two rows of the same kind, told apart only by HappyIndex: a lookup that stopped at the first
    // match would leave 1 instead of 3.
    first.Type = last.Type = AnimType::Sit;
    first.Params = {MakeParam(ParamType::INT, "HappyIndex", 0, 1)};
    last.Params = {MakeParam(ParamType::INT, "HappyIndex", 0, 3)};
    other.States = {first, last};
    pet->GetAnimator()->SetBool("Sit", true);
    pet->GoToState(AnimType::Sit, other);
    EXPECT_EQ(pet->GetAnimator()->GetInteger("HappyIndex"), 3);
    // The passed table has no defaults and its rows do not name Sit, so only the defaults from
    // RigTable can have turned it off.
    EXPECT_FALSE(pet->GetBoolParam("Sit"));  // the controller's own defaults came first
}

}  // namespace
