// Life-cycle calls, frame order, activation and application events.

#include <stdexcept>

#include "engine/core/Ref.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::AddQuietProbe;
using coretest::Calls;
using coretest::CallsWith;
using coretest::CoreTest;
using coretest::Probe;

namespace {

// Starts a routine from Update in frame 1 and adds a component from Update in frame 2.
class Driver : public Probe {
public:
    Driver() : Probe("B") {}

protected:
    void Update() override {
        // The base call comes first so that "B.Update" is recorded before "R.begin" or "C.Awake".
        Probe::Update();
        // The routine runs at once up to its first co_await, so "R.begin" falls inside the Update
        // pass of frame 1.
        if (Time::frameCount() == 1) StartRoutine(Steps());
        // C gets Awake and OnEnable inside this call, but its Start and first Update wait for
        // frame 3.
        if (Time::frameCount() == 2) gameObject()->AddComponent<Probe>("C");
    }
    Routine Steps() {
        Calls().push_back("R.begin");
        // Resumes in the next frame, after the Update pass and before LateUpdate.
        co_await NextFrame();
        Calls().push_back("R.next");
        // Resumes in the same frame, after the EndOfFrame stage callbacks have run.
        co_await EndOfFrame();
        Calls().push_back("R.eof");
    }
};

}  // namespace

TEST_F(CoreTest, FrameOrderOverThreeFrames) {
    engine->AddStageCallback(FrameStage::Input, "frame", 0,
                             [] { Calls().push_back("frame " + std::to_string(Time::frameCount())); });
    engine->AddStageCallback(FrameStage::EndOfFrame, "endOfFrame", 0, [] { Calls().push_back("endOfFrame"); });
    GameObject::Create("a")->AddComponent<Probe>("A");
    GameObject::Create("b")->AddComponent<Driver>();
    // Frame 1 reaches only 0.0167 s, short of the first 0.02 step, so it has no FixedUpdate. In
    // frame 3, C.Start comes before C.FixedUpdate because the start pass runs first.
    engine->StepFrames(3);

    // 60 fps: frame times 1/60, 2/60, 3/60; fixed steps at 0.02 (frame 2) and 0.04 (frame 3).
    std::vector<std::string> expected = {
        "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
        "frame 1", "A.Start", "B.Start", "A.Update", "B.Update", "R.begin", "A.LateUpdate", "B.LateUpdate",
        "endOfFrame",
        "frame 2", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "C.Awake", "C.OnEnable", "R.next",
        "A.LateUpdate", "B.LateUpdate", "endOfFrame", "R.eof",
        "frame 3", "C.Start", "A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate", "A.Update", "B.Update", "C.Update",
        "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "endOfFrame"};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(CoreTest, ActivationReachesChildrenInHierarchyOrder) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    GameObject* offChild = GameObject::Create("off", parent->transform());
    AddQuietProbe(parent, "P");
    AddQuietProbe(child, "C");
    AddQuietProbe(grandchild, "G");
    // Switched off before its probe is added, so O gets no Awake yet and stays out of the disable
    // and enable lists below.
    offChild->SetActive(false);
    AddQuietProbe(offChild, "O");
    Calls().clear();

    parent->SetActive(false);
    // Depth first, parent before child. O is missing because it was never enabled.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "G.OnDisable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // Switching a parent off leaves the descendants' own flag alone, which is how they come back
    // with it.
    EXPECT_TRUE(grandchild->activeSelf());

    Calls().clear();
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"P.OnEnable", "C.OnEnable", "G.OnEnable"}));

    // The child that is inactive itself gets Awake only when it is switched on.
    Calls().clear();
    offChild->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"O.Awake", "O.OnEnable"}));
}

TEST_F(CoreTest, AwakeWaitsForActivationAndStartForEnabling) {
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    Probe* probe = AddQuietProbe(go, "P");
    probe->SetEnabled(false);
    // A frame passes while the object is inactive and the component disabled, and not even Awake
    // is called.
    engine->Step();
    EXPECT_TRUE(Calls().empty());

    go->SetActive(true);  // Awake even though disabled, no OnEnable
    EXPECT_EQ(Calls(), (std::vector<std::string>{"P.Awake"}));
    // The object is now active but the component is still disabled, so it gets neither Start nor
    // Update.
    engine->Step();
    EXPECT_EQ(probe->updates, 0);

    // OnEnable comes inside this call; Start waits for the next Step, which also gives the first
    // Update.
    probe->SetEnabled(true);
    engine->Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"P.Awake", "P.OnEnable", "P.Start"}));
    EXPECT_EQ(probe->updates, 1);

    // Disabled components get no Update; re-enabling does not repeat Awake or Start.
    probe->SetEnabled(false);
    // These two frames add nothing, so the count goes from 1 to 2 only through the last Step.
    engine->StepFrames(2);
    probe->SetEnabled(true);
    engine->Step();
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(CallsWith("Start").size(), 1u);
    EXPECT_EQ(CallsWith("Awake").size(), 1u);
}

TEST_F(CoreTest, ComponentEnabledDuringUpdateStartsNextFrame) {
    GameObject* go = GameObject::Create("go");
    // Added enabled, so it already has Awake and OnEnable when it is disabled, but its Start is
    // still due.
    Probe* late = go->AddComponent<Probe>("L");
    late->SetEnabled(false);
    Probe* trigger = AddQuietProbe(go, "T");
    trigger->onUpdate = [&] {
        if (Time::frameCount() == 1) late->SetEnabled(true);
    };
    // Drops the calls made during setup, so the OnEnable seen next is the one from the trigger.
    Calls().clear();
    engine->Step();
    EXPECT_EQ(CallsWith("L."), (std::vector<std::string>{"L.OnEnable"}));  // no Start, Update or LateUpdate yet
    // Time passes 0.02 in this second frame, hence the FixedUpdate between Start and Update.
    engine->Step();
    EXPECT_EQ(CallsWith("L."),
              (std::vector<std::string>{"L.OnEnable", "L.Start", "L.FixedUpdate", "L.Update", "L.LateUpdate"}));
}

// The start pass skips the list while nothing waits to start: components waiting behind
// inactive ones, destroyed before their start, disabled and enabled again, or switched on late all
// get exactly one Start on the frame after they are enabled.
TEST_F(CoreTest, EveryEnabledComponentStartsOnceWhateverWaitsBeforeIt) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    // A waits from the very beginning, ahead of B, and must not hold up the components behind it.
    AddQuietProbe(off, "A");
    AddQuietProbe(GameObject::Create("b"), "B");
    engine->Step();
    EXPECT_EQ(CallsWith("Start"), (std::vector<std::string>{"B.Start"}));

    Probe* gone = AddQuietProbe(GameObject::Create("c"), "C");
    // Destroyed while waiting for its start, so C.Start must never appear.
    Object::DestroyImmediate(gone);
    Probe* toggled = AddQuietProbe(GameObject::Create("e"), "E");
    // Switching off and on before the first frame must neither lose the pending Start nor add a
    // second one.
    toggled->SetEnabled(false);
    toggled->SetEnabled(true);
    AddQuietProbe(GameObject::Create("d"), "D");
    engine->Step();
    EXPECT_EQ(CallsWith("Start"), (std::vector<std::string>{"B.Start", "E.Start", "D.Start"}));

    engine->StepFrames(3);
    // A has waited through five frames, three of them with nothing to start. It starts in frame 6,
    // once.
    off->SetActive(true);
    engine->Step();
    EXPECT_EQ(CallsWith("Start"), (std::vector<std::string>{"B.Start", "E.Start", "D.Start", "A.Start"}));
    engine->StepFrames(2);
    EXPECT_EQ(CallsWith("Start").size(), 4u);
}

TEST_F(CoreTest, CallsNeverReachDestroyedOrInactiveComponents) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    Probe* killer = AddQuietProbe(a, "K");
    Probe* victim = AddQuietProbe(b, "V");
    Probe* sleeper = AddQuietProbe(c, "S");
    engine->Step();
    // The hook runs again in the second frame, when the victim is gone. The Ref then reads as
    // empty, where a raw pointer would dangle.
    Ref<Probe> victimRef(victim);
    killer->onUpdate = [victimRef, c] {
        if (victimRef) Object::DestroyImmediate(victimRef.Get());
        c->SetActive(false);
    };
    // Taken after one normal frame. The count must not grow even in the frame that switches the
    // sleeper off, because the killer updates first.
    int sleeperUpdates = sleeper->updates;
    engine->StepFrames(2);
    EXPECT_EQ(sleeper->updates, sleeperUpdates);
    EXPECT_EQ(b->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(CallsWith("V.OnDestroy").size(), 1u);
}

TEST_F(CoreTest, FixedStepsFollowScaledTime) {
    GameObject* go = GameObject::Create("go");
    struct Counter : Component {
        int fixed = 0;
        float fixedDelta = 0;
        float timeInFixed = 0;
        void FixedUpdate() override {
            ++fixed;
            // During a fixed step, deltaTime is the fixed step and time is the step's own time;
            // the checks after the run show deltaTime back at 1/60.
            fixedDelta = Time::deltaTime();
            timeInFixed = Time::time();
        }
    };
    auto* counter = go->AddComponent<Counter>();
    engine->StepFrames(60);  // one second at 60 fps
    // One second holds 1 / 0.02 = 50 steps.
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    EXPECT_NEAR(counter->timeInFixed, 1.0f, 1e-5);
    EXPECT_NEAR(Time::fixedTime(), 1.0f, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60, 1e-7);

    Time::SetTimeScale(0.5f);
    engine->StepFrames(60);  // half a second of game time
    // At scale 0.5, 60 frames are 0.5 s of game time: 25 more steps, 75 in all. At scale 0 the
    // next ten frames add none.
    EXPECT_EQ(counter->fixed, 75);
    Time::SetTimeScale(0.0f);
    engine->StepFrames(10);
    EXPECT_EQ(counter->fixed, 75);
}

TEST_F(CoreTest, ApplicationEventsReachActiveEnabledComponents) {
    AddQuietProbe(GameObject::Create("on"), "On");
    AddQuietProbe(GameObject::Create("disabled"), "Disabled")->SetEnabled(false);
    GameObject* inactive = GameObject::Create("inactive");
    AddQuietProbe(inactive, "Inactive");
    inactive->SetActive(false);
    Calls().clear();

    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::RequestQuit();
    // The events arrive inside the three calls, without a Step. The disabled and the inactive
    // probe get none, not even Quit.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"On.Pause(true)", "On.Focus(false)", "On.Quit"}));
}

TEST_F(CoreTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    GameObject* go = GameObject::Create("thrower");
    // Throws in both frames: the component is not disabled by its exception, so the message is
    // counted twice.
    AddQuietProbe(go, "T")->onUpdate = [] { throw std::runtime_error("boom"); };
    Probe* after = AddQuietProbe(GameObject::Create("after"), "A");
    engine->StepFrames(2);
    // Updated after the thrower in each frame, so an exception that ended the pass would leave
    // this count at 0.
    EXPECT_EQ(after->updates, 2);
    EXPECT_EQ(log.Count("threw: boom"), 2);
    EXPECT_TRUE(log.Contains("Update of coretest::Probe on 'thrower'"));
}
