// Animator state machines stepped at 60 frames a second: which frame each state begins and ends.

#include "tests/engine/animation/AnimationTestKit.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/CallTable.h"
#include "engine/core/Time.h"

using namespace engine;
using animtest::AnimationTest;
using animtest::Calls;
using animtest::Recorder;

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// The length is in seconds. At 60 frames a second 0.5 s is 30 frames and 0.4 s is 24, which is
// where the frame numbers in the expected lines come from.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// Idle (1 s, looping), Hop (0.5 s), Spin (0.4 s), Dash (0.5 s), Loop (1 s, looping).
//   Idle -> Hop on Go at once; Hop -> Idle at its end in 0.1 s;
//   any -> Spin on Spin (itself too); Spin -> Idle at its end;
//   any -> Dash on Dash (not itself); Dash -> Idle at its end;
//   Idle -> Loop with Flag at half a pass; Loop -> Idle without Flag.
std::shared_ptr<AnimatorController> TestController(bool recorders = false) {
    auto c = std::make_shared<AnimatorController>("Test");
    c->AddParameter("Go", Type::Trigger);
    c->AddParameter("Spin", Type::Trigger);
    c->AddParameter("Dash", Type::Trigger);
    c->AddParameter("Flag", Type::Bool);
    auto& layer = c->AddLayer("Base");
    // These references are used after further AddState calls, so a state has to keep its address
    // while the layer grows. The order of the calls also fixes the indices: Hop is states[1],
    // which a later test relies on.
    auto& idle = layer.AddState("Idle", Clip("Idle", 1.0f, true));
    auto& hop = layer.AddState("Hop", Clip("Hop", 0.5f, false));
    auto& spin = layer.AddState("Spin", Clip("Spin", 0.4f, false));
    auto& dash = layer.AddState("Dash", Clip("Dash", 0.5f, false));
    auto& loop = layer.AddState("Loop", Clip("Loop", 1.0f, true));
    // With neither an exit time nor a duration, Hop is entered and Idle left in the same step, the
    // first one that sees Go.
    idle.AddTransition("Hop").AddCondition(Mode::If, 0, "Go");
    auto& back = hop.AddTransition("Idle");
    back.hasExitTime = true;
    // This duration is in seconds, not a fraction of Hop: 0.1 s is 6 frames, so a Hop that ends in
    // frame 40 is exited in frame 46.
    back.duration = 0.1f;
    layer.AddAnyStateTransition("Spin").AddCondition(Mode::If, 0, "Spin");
    spin.AddTransition("Idle").hasExitTime = true;
    layer.AddAnyStateTransition("Dash").AddCondition(Mode::If, 0, "Dash").canTransitionToSelf = false;
    dash.AddTransition("Idle").hasExitTime = true;
    // Both the condition and the exit time must be met. With Idle entered in frame 1 and Flag set
    // before frame 10, the change comes at 1 + 30 = 31.
    auto& toLoop = idle.AddTransition("Loop").AddCondition(Mode::If, 0, "Flag");
    toLoop.hasExitTime = true;
    toLoop.exitTime = 0.5f;
    loop.AddTransition("Idle").AddCondition(Mode::IfNot, 0, "Flag");
    if (recorders) {
        // The recorders go on the controller, and each animator works with its own copies, so
        // their switches must be set here. Idle reports only enter and exit, Hop also its updates,
        // Spin also its move and IK calls.
        idle.AddStateMachineBehaviour<Recorder>("Idle");
        hop.AddStateMachineBehaviour<Recorder>("Hop").updates = true;
        spin.AddStateMachineBehaviour<Recorder>("Spin").moves = true;
    }
    return c;
}

class AnimatorFixture : public AnimationTest {
protected:
    // No step runs in here, so on a fresh engine the first state is entered in frame 1, at time 0.
    // At speed 1, a state entered in frame f is (g - f) / 60 seconds old after frame g.
    Animator* MakeAnimator(const std::string& name, std::shared_ptr<AnimatorController> controller) {
        auto* a = GameObject::Create(name)->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(std::move(controller));
        return a;
    }
};

// One run on a fresh engine. The lines are compared as a whole list, so an extra or missing enter
// or exit within the given frames fails the case, as does a wrong order.
struct TransitionCase {
    const char* name;
    int frames;
    // A check placed at frame f sees the result of step f - 1, as it runs before that frame's
    // step.
    std::vector<std::pair<int, std::function<void(Animator&)>>> before;  // before that frame's step
    std::vector<std::string> lines;                                      // "FRAME enter|exit STATE"
};

}  // namespace

// Within a step the new state's entry is logged before the old state's exit. In the second case,
// Go set in frame 20 finds no use in Hop; Idle is entered in 40, but the cross-fade lasts to 46,
// and only step 47 uses the trigger.
TEST_F(AnimatorFixture, TransitionsFallOnExactFrames) {
    // The offset of a cross-fade or Play is a fraction of the target state. Hop begun at 0.5 has
    // 15 of its 30 frames left, so entry in 10 leads to Idle in 25; Spin played at 0.5 in frame 43
    // has 12 of 24 left and ends in 55.
    const std::vector<TransitionCase> cases = {
        {"exit time, then a fixed cross-fade; a trigger set twice is one transition", 60,
         {{10, [](Animator& a) { a.SetTrigger("Go"); a.SetTrigger("Go"); }},
          {11, [](Animator& a) { EXPECT_FALSE(a.GetBool("Go")); }}},
         {"1 enter Idle", "10 enter Hop", "10 exit Idle", "40 enter Idle", "46 exit Hop"}},
        {"a trigger no transition uses stays set until one does", 90,
         {{10, [](Animator& a) { a.SetTrigger("Go"); }},
          {20, [](Animator& a) { a.SetTrigger("Go"); }},
          {45, [](Animator& a) { EXPECT_TRUE(a.GetBool("Go")); }}},
         {"1 enter Idle", "10 enter Hop", "10 exit Idle", "40 enter Idle", "46 exit Hop", "47 enter Hop",
          "47 exit Idle", "77 enter Idle", "83 exit Hop"}},
        {"any state to itself", 60,
         {{10, [](Animator& a) { a.SetTrigger("Spin"); }},
          {20, [](Animator& a) { a.SetTrigger("Spin"); }},
          {21, [](Animator& a) {
               // The change from Spin to itself has no duration, so it is already over here. It
               // did restart the state's time: Spin ends at 20 + 24 = 44, not at 10 + 24 = 34.
               EXPECT_FALSE(a.IsInTransition(0));
               EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base.Spin"));
           }}},
         {"1 enter Idle", "10 enter Spin", "10 exit Idle", "20 enter Spin", "20 exit Spin", "44 enter Idle",
          "44 exit Spin"}},
        {"any state not to itself keeps its trigger for later", 80,
         {{10, [](Animator& a) { a.SetTrigger("Dash"); }}, {15, [](Animator& a) { a.SetTrigger("Dash"); }}},
         {"1 enter Idle", "10 enter Dash", "10 exit Idle", "40 enter Idle", "40 exit Dash", "41 enter Dash",
          "41 exit Idle", "71 enter Idle", "71 exit Dash"}},
        {"an exit time below 1 on a looping state, once a pass", 80,
         {{10, [](Animator& a) { a.SetBool("Flag", true); }},
          {40, [](Animator& a) { a.SetBool("Flag", false); }},
          {45, [](Animator& a) { a.SetBool("Flag", true); }}},
         {"1 enter Idle", "31 enter Loop", "31 exit Idle", "40 enter Idle", "40 exit Loop", "70 enter Loop",
          "70 exit Idle"}},
        {"cross-fade over a quarter of the current state", 60,
         {{10, [](Animator& a) { a.CrossFade("Hop", 0.25f); }},
          {12, [](Animator& a) {
               // CrossFade's duration is a fraction of the current state: 0.25 of Idle's 1 s is 15
               // frames, from 10 to 25. Hop's own time runs during the fade, so Hop still ends at
               // 10 + 30 = 40.
               EXPECT_TRUE(a.IsInTransition(0));
               EXPECT_TRUE(a.GetAnimatorTransitionInfo(0).fromRequest);
               EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Hop"));
           }}},
         {"1 enter Idle", "10 enter Hop", "25 exit Idle", "40 enter Idle", "46 exit Hop"}},
        {"cross-fade from an offset", 40,
         {{10, [](Animator& a) { a.CrossFade("Hop", 0.1f, 0, 0.5f); }}},
         {"1 enter Idle", "10 enter Hop", "16 exit Idle", "25 enter Idle", "31 exit Hop"}},
        {"Play switches at once; Play during a transition leaves both states", 70,
         {{10, [](Animator& a) { a.Play("Hop"); }},
          {43, [](Animator& a) { a.Play("Spin", 0, 0.5f); }}},
         {"1 enter Idle", "10 enter Hop", "10 exit Idle", "40 enter Idle", "43 enter Spin", "43 exit Hop",
          "43 exit Idle", "55 enter Idle", "55 exit Spin"}},
        {"Play of the playing state only moves its time", 30,
         {{10, [](Animator& a) { a.Play("Idle", 0, 0.75f); }},
          {11, [](Animator& a) { EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5); }},
          {12, [](Animator& a) { a.Play("Idle"); }},
          {13, [](Animator& a) { EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f + 2 / 60.0f, 1e-5); }}},
         {"1 enter Idle"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the old engine first; the assignment alone would build the new one while the
        // old one still existed. Run counts on from the log's frame, so each case needs a new
        // engine to begin at frame 1.
        engine.reset();
        engine = std::make_unique<Engine>();
        Services::Get<AnimationSystem>().logging = true;
        // Every case calls its animator A and AnimLines reads the whole capture, so lines left
        // from the case before would be counted here.
        log.Clear();
        Animator* a = MakeAnimator("A", TestController());
        std::multimap<int, std::function<void()>> actions;
        // The multimap keeps actions of the same frame in the order they were added. The lambda
        // holds its own copy of the action under a new name, because C++17 does not let a lambda
        // capture a structured binding directly.
        for (const auto& [frame, action] : c.before) actions.emplace(frame, [a, action = action] { action(*a); });
        Run(c.frames, actions);
        EXPECT_EQ(AnimLines("A"), c.lines);
    }
}

TEST_F(AnimatorFixture, SpeedZeroFreezesTimeAndTransitionsUntilItComesBack) {
    Animator* a = MakeAnimator("A", TestController());
    Animator* unscaled = MakeAnimator("U", TestController());
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // The trigger of frame 30 stays set while the speed is 0 and is used in step 50, the first
    // with speed again. Play in frame 40 does switch the state, but Idle's time then stands still.
    Run(60, {{10, [a] { a->SetTrigger("Go"); }},
             {20, [a] { a->SetSpeed(0.0f); }},
             {30, [a] { a->SetTrigger("Spin"); }},
             {35, [a] {
                  // Speed becomes 0 before step 20, so Hop has moved only in steps 11 to 19: 9
                  // frames, or 0.15 s of its 0.5 s, a normalized time of 0.3.
                  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 9 / 60.0f / 0.5f, 1e-5);
                  EXPECT_TRUE(a->GetBool("Spin"));
              }},
             {40, [a] { a->Play("Idle"); }},  // requests still apply
             {50, [a] { a->SetSpeed(1.0f); }}});
    EXPECT_EQ(AnimLines("A"), (std::vector<std::string>{"1 enter Idle", "10 enter Hop", "10 exit Idle", "40 enter Idle",
                                                        "40 exit Hop", "50 enter Spin", "50 exit Idle"}));

    // Time scale 0 stops the scaled animator; the unscaled one goes on.
    Time::SetTimeScale(0.0f);
    const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // The unscaled animator has been in Idle since frame 1, so it reads 59/60 here and 69/60 after
    // frame 70. The normalized time of a looping state counts on past 1 rather than wrapping.
    const float beforeUnscaled = unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Run(70);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, beforeUnscaled + 10 / 60.0f, 1e-5);
}

TEST_F(AnimatorFixture, BehavioursAcrossACrossFadeAndASelfTransition) {
    Animator* a = MakeAnimator("A", TestController(true));
    Animator* b = MakeAnimator("B", TestController(true));
    // The behaviours can be fetched as soon as the controller is set, before any step.
    ASSERT_NE(a->GetBehaviour<Recorder>(), nullptr);
    EXPECT_NE(a->GetBehaviour<Recorder>(), b->GetBehaviour<Recorder>());  // each animator has its own copies
    // Calls() is one list for all recorders and its lines do not name the animator. B is switched
    // off before the first step so that its calls do not mix with A's.
    b->SetEnabled(false);
    Run(16, {{5, [a] { a->CrossFade("Hop", 0.05f); }},  // 3 frames
             {12, [a] { a->SetTrigger("Spin"); }},
             {15, [a] { a->SetTrigger("Spin"); }}});
    // The fade takes 0.05 of Idle's 1 s, so Idle is left in step 8, still shown as the current
    // state. In step 12 the order is entry, last update of the old state, exit, and only then move
    // and IK: the transition has no duration, so these last two already see Spin alone.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "1 Enter Idle [Idle]",
                           "5 Enter Hop [Idle>Hop]",
                           "6 Update Hop [Idle>Hop]",
                           "7 Update Hop [Idle>Hop]",
                           "8 Update Hop [Idle>Hop]",
                           "8 Exit Idle [Idle>Hop]",
                           "9 Update Hop [Hop]",
                           "10 Update Hop [Hop]",
                           "11 Update Hop [Hop]",
                           "12 Enter Spin [Hop>Spin from any state]",
                           "12 Update Hop [Hop>Spin from any state]",
                           "12 Exit Hop [Hop>Spin from any state]",
                           "12 Move Spin [Spin]",
                           "12 IK Spin [Spin]",
                           "13 Move Spin [Spin]",
                           "13 IK Spin [Spin]",
                           "14 Move Spin [Spin]",
                           "14 IK Spin [Spin]",
                           // The state left for itself is already the next one.
                           "15 Enter Spin [Spin>Spin from any state]",
                           "15 Exit Spin [Spin>Spin from any state]",
                           "15 Move Spin [Spin]",
                           "15 IK Spin [Spin]",
                           "16 Move Spin [Spin]",
                           "16 IK Spin [Spin]",
                       }));
    // With no transition running, the transition info reads 0 instead of keeping the last
    // progress.
    EXPECT_TRUE(a->GetAnimatorTransitionInfo(0).normalizedTime == 0.0f && !a->IsInTransition(0));
}

namespace {

// A behaviour that changes its animator from inside the step.
class Meddler : public StateMachineBehaviour {
public:
    // May be empty, in which case entering the state does nothing.
    std::function<void(Animator&)> onEnter;
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        if (onEnter) onEnter(a);
    }
};

}  // namespace

TEST_F(AnimatorFixture, CallsMadeInsideAStepApplyAtTheNext) {
    auto controller = TestController();
    // states[1] is Hop. The callback has to be in place before MakeAnimator, because the animator
    // runs its own copy of the behaviour and not the one on the controller.
    controller->layers()[0].states[1].AddStateMachineBehaviour<Meddler>().onEnter = [](Animator& a) {
        a.Play("Spin");
        a.SetTrigger("Dash");
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // not switched yet
    };
    Animator* a = MakeAnimator("A", controller);
    Run(12, {{10, [a] { a->SetTrigger("Go"); }}});
    // Play wins over the Dash trigger in step 11; the trigger waits and starts Dash in step 12.
    EXPECT_EQ(AnimLines("A"), (std::vector<std::string>{"1 enter Idle", "10 enter Hop", "10 exit Idle", "11 enter Spin",
                                                        "11 exit Hop", "12 enter Dash", "12 exit Spin"}));
}

TEST_F(AnimatorFixture, SwitchedOffAndOnItStartsAgainFromItsDefaults) {
    auto controller = TestController(true);
    Animator* a = MakeAnimator("A", controller);
    // Run takes the number of the last frame, not a count: this call stops after frame 5, the next
    // after 8 and the last after 40.
    Run(5, {{2, [a] { a->SetBool("Flag", true); a->Play("Hop"); }}});
    a->SetEnabled(false);
    Run(8);
    a->SetTrigger("Go");  // dropped by the restart
    a->SetEnabled(true);
    // The parameters are back at their defaults on enabling, before any step has run.
    EXPECT_FALSE(a->GetBool("Flag"));
    Run(40);
    // Traces of the old state would show here: Go would lead from Idle to Hop, and a Flag still
    // set would enter Loop 30 frames after frame 9, in 39. Instead Idle runs from 9 to 40, which
    // gives the 31 frames checked below.
    EXPECT_EQ(AnimLines("A"), (std::vector<std::string>{"1 enter Idle", "2 enter Hop", "2 exit Idle", "9 enter Idle"}));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 31 / 60.0f, 1e-5);
}

TEST_F(AnimatorFixture, UnknownNamesWarnAndChangeNothing) {
    Animator* a = MakeAnimator("A", TestController());
    // Enters Idle first. The steps up to frame 3 further down would then carry out any request
    // that the bad calls had left behind.
    Run(1);
    a->SetFloat("Nope", 1.0f);
    // The name exists but is of another type. That gets its own warning, apart from the one for an
    // unknown name.
    a->SetFloat("Flag", 1.0f);
    a->Play("Nowhere");
    a->CrossFade("Hop", 0.1f, 3);
    // Reading a trigger as an integer gives 0 rather than failing.
    EXPECT_EQ(a->GetInteger("Go"), 0);
    EXPECT_TRUE(log.Contains("'A' has no parameter 'Nope'"));
    EXPECT_TRUE(log.Contains("The parameter 'Flag' of 'A' is a bool, not a float"));
    EXPECT_TRUE(log.Contains("'A' has no state 'Nowhere'"));
    EXPECT_TRUE(log.Contains("'A' has no state 'Hop' in layer 3"));
    Run(3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // A controller's unusable transitions are left out with a warning.
    auto broken = std::make_shared<AnimatorController>("Broken");
    auto& layer = broken->AddLayer("Base");
    layer.AddState("A").AddTransition("Missing").hasExitTime = true;
    layer.AddState("B").AddTransition("A");  // neither a condition nor an exit time
    // Both warnings come from giving the controller to an animator; no step is needed.
    MakeAnimator("X", broken);
    EXPECT_TRUE(log.Contains("leads to no state; ignored"));
    EXPECT_TRUE(log.Contains("has neither a condition nor an exit time; ignored"));
}

namespace {

class Listener : public Component {
public:
    std::vector<std::string> heard;
    // Puts the frame before each call, so that the test compares the moment, the order and the
    // argument together.
    void OnTick(int n) { heard.push_back(std::to_string(Log::Frame()) + " tick " + std::to_string(n)); }
    void OnEnd() { heard.push_back(std::to_string(Log::Frame()) + " end"); }
};
class OtherListener : public Component {
public:
    int ticks = 0;
    // Takes no argument although the event carries a number. The same event has to reach both this
    // form and the one with an int.
    void OnTick() { ++ticks; }
};

// Runs during static initialisation, so the methods can be found by name before a test starts. The
// chain stops at the first Add that returns false, so the later ones would then not be registered.
const bool kListenerCalls = CallTable::Add<Listener>("OnTick", &Listener::OnTick) &&
                            CallTable::Add<Listener>("OnEnd", &Listener::OnEnd) &&
                            CallTable::Add<OtherListener>("OnTick", &OtherListener::OnTick);

}  // namespace

TEST_F(AnimatorFixture, ClipEventsFireAtTheirTimeOnEntryAndEveryLoop) {
    auto tick = Clip("Tick", 0.5f, true);
    tick->AddEvent(0.25f, "OnTick", 1);
    // Added after the event at 0.25 s though it comes earlier in the clip; the expected calls go
    // by time and not by the order of adding.
    tick->AddEvent(0.0f, "OnTick", 0);
    auto once = Clip("Once", 0.5f, false);
    once->AddEvent(0.5f, "OnEnd");
    once->AddEvent(0.25f, "Nobody");
    auto c = std::make_shared<AnimatorController>("Events");
    c->AddParameter("Next", Type::Trigger);
    auto& layer = c->AddLayer("Base");
    // Names Once before that state exists. Targets are given by name, so they can be added in any
    // order.
    layer.AddState("Tick", tick).AddTransition("Once").AddCondition(Mode::If, 0, "Next");
    layer.AddState("Once", once).AddTransition("Tick").hasExitTime = true;
    layer.states[0].transitions[0].offset = 0.5f;  // Once starts at its 0.25 s event
    Animator* a = MakeAnimator("A", c);
    auto* listener = a->gameObject()->AddComponent<Listener>();
    auto* other = a->gameObject()->AddComponent<OtherListener>();
    Run(90, {{62, [a] { a->SetTrigger("Next"); }}});
    // Tick's events are 15 frames apart: 1, 16, 31, 46, 61. Once begins in 62 at 0.25 s, so its
    // end comes 15 frames later in 77, where its last event still fires before Tick is entered and
    // fires its event at 0. The next one would be due in 92, after the run.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"1 tick 0", "16 tick 1", "31 tick 0", "46 tick 1", "61 tick 0",
                                                        "77 end", "77 tick 0"}));
    EXPECT_EQ(other->ticks, 6);  // every component that takes it
    // Nobody lies exactly on the offset at which Once begins, so this one line also shows that an
    // event at the entry time is not skipped.
    EXPECT_EQ(log.Count("clip event Nobody of 'Once' on 'A' has no receiver"), 1);
    // The log has one line per event, not one per receiver: six, though two components took each
    // of them.
    EXPECT_EQ(log.Count("[Anim] A event OnTick"), 6);
}

namespace {

class EnterOnly : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {}
};
class UpdateCounter : public StateMachineBehaviour {
public:
    int updates = 0;
    // Lets a test act from inside the step, where a parameter write comes later than one made
    // between steps.
    std::function<void(Animator&, int)> onUpdate;  // with the frame
    void OnStateUpdate(Animator& a, const AnimatorStateInfo&, int) override {
        ++updates;
        if (onUpdate) onUpdate(a, static_cast<int>(Log::Frame()));
    }
};
// Overrides nothing itself; the override comes from its base class and must still be found.
class InheritsUpdate : public UpdateCounter {};
// The override is private here, which must not hide it from the detection.
class HiddenMove : public StateMachineBehaviour {
    void OnStateMove(Animator&, const AnimatorStateInfo&, int) override {}
};

// The set of overridden calls is worked out from the type at compile time, so an error in it
// breaks the build rather than a test. An override missing from the set would mean a behaviour
// call that is left out without a sign.
static_assert(StateMachineBehaviour::OverriddenCalls<EnterOnly>() == StateMachineBehaviour::kEnterCall);
static_assert(StateMachineBehaviour::OverriddenCalls<InheritsUpdate>() == StateMachineBehaviour::kUpdateCall);
static_assert(StateMachineBehaviour::OverriddenCalls<HiddenMove>() == StateMachineBehaviour::kMoveCall);
static_assert(StateMachineBehaviour::OverriddenCalls<Recorder>() == StateMachineBehaviour::kAllCalls);

// A (no clip) -> B with Flag; B -> A without Flag; A -> C with Ready at half its second.
std::shared_ptr<AnimatorController> WakeController() {
    auto c = std::make_shared<AnimatorController>("Wake");
    c->AddParameter("Flag", Type::Bool);
    c->AddParameter("Ready", Type::Bool);
    auto& layer = c->AddLayer("Base");
    // Without a clip the state still has a length, one second, so half of it is 30 frames.
    auto& a = layer.AddState("A");
    auto& b = layer.AddState("B");
    layer.AddState("C");
    a.AddTransition("B").AddCondition(Mode::If, 0, "Flag");
    auto& toC = a.AddTransition("C").AddCondition(Mode::If, 0, "Ready");
    toC.hasExitTime = true;
    toC.exitTime = 0.5f;
    b.AddTransition("A").AddCondition(Mode::IfNot, 0, "Flag");
    return c;
}

}  // namespace

TEST_F(AnimatorFixture, AnInheritedOverrideIsStillCalled) {
    auto controller = WakeController();
    controller->layers()[0].states[0].AddStateMachineBehaviour<InheritsUpdate>();
    controller->layers()[0].states[0].AddStateMachineBehaviour<EnterOnly>();
    Animator* a = MakeAnimator("A", controller);
    Run(5);
    // Entered in step 1 and updated in steps 2 to 5. The entry step itself brings no update.
    EXPECT_EQ(a->GetBehaviour<InheritsUpdate>()->updates, 4);  // every step after the entry
}

// A layer whose transitions all failed on their conditions waits for a parameter write; every
// kind of write wakes it in the next step, and an exit time still counts while nothing changes.
TEST_F(AnimatorFixture, AWaitingLayerWakesOnEveryParameterWrite) {
    using Act = std::function<void(Animator&)>;
    struct Case {
        const char* name;
        std::vector<std::pair<int, Act>> actions;  // before that frame's step
        std::function<void(AnimatorController&)> setUp;
        std::vector<std::string> lines;
    };
    // Makes an action that writes Flag. The value is copied into the inner lambda, which outlives
    // this call.
    const auto flag = [](bool on) { return [on](Animator& an) { an.SetBool("Flag", on); }; };
    const std::vector<Case> cases = {
        {"a bool set between steps", {{20, flag(true)}}, {}, {"1 enter A", "20 enter B", "20 exit A"}},
        {"set back and forth",
         {{20, flag(true)}, {30, flag(false)}, {40, flag(true)}},
         {},
         {"1 enter A", "20 enter B", "20 exit A", "30 enter A", "30 exit B", "40 enter B", "40 exit A"}},
        {"a bool set by a behaviour",
         {},
         [](AnimatorController& c) {
             // This write happens inside step 20, so B is entered in step 21, while a write made
             // before step 20 takes effect in step 20 itself.
             c.layers()[0].states[0].AddStateMachineBehaviour<UpdateCounter>().onUpdate = [](Animator& an, int frame) {
                 if (frame == 20) an.SetBool("Flag", true);
             };
         },
         {"1 enter A", "21 enter B", "21 exit A"}},
        {"conditions that hold wait for the exit time",
         {{2, [](Animator& an) { an.SetBool("Ready", true); }}},
         {},
         {"1 enter A", "31 enter C", "31 exit A"}},
    };
    std::multimap<int, std::function<void()>> actions;
    std::vector<std::string> names;
    // All cases run side by side in one engine, so each animator gets a name of its own by which
    // its log lines are picked out. A case added here must have its last expected frame within the
    // Run below.
    for (size_t i = 0; i < cases.size(); ++i) {
        auto controller = WakeController();
        // Cases written with {} have an empty function here, and calling that would throw.
        if (cases[i].setUp) cases[i].setUp(*controller);
        names.push_back("Case" + std::to_string(i));
        Animator* a = MakeAnimator(names.back(), controller);
        for (const auto& entry : cases[i].actions) actions.emplace(entry.first, [a, act = entry.second] { act(*a); });
    }
    Run(45, actions);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(AnimLines(names[i]), cases[i].lines);
    }
}
