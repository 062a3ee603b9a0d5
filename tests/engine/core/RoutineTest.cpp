// Resumable routines: waits, sub-routines, handles, ownership.

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::Calls;
using coretest::CallsWith;
using coretest::CoreTest;

namespace {

// Checks when routines resume, what ends them and what happens to those waiting on them.
// StartRoutine runs a routine at once up to its first unmet wait, and Step resumes it later in the
// frame's passes. Entries in the shared log carry the frame number, so "next.end@1" proves both
// the order and the frame. The fixture gives every test a fresh runner at frame 0, and handles
// stay usable after their routine has ended.
void Mark(const std::string& what) { Calls().push_back(what + "@" + std::to_string(Time::frameCount())); }

// Logs when its coroutine frame is destroyed.
struct FrameSentinel {
    std::string name;
    ~FrameSentinel() { Calls().push_back(name + ".frameGone"); }
};

class Runner : public Component {
public:
    // Ends the last wait of Until and sets off the throw in ThrowingCondition; a test changes it
    // between steps.
    bool flag = false;
    int ticks = 0;
    // Has to be set before AwaitHandle is started, since that routine reads it straight away on
    // its first run.
    RoutineHandle awaited;

    Routine Next() {
        Mark("next.begin");
        co_await NextFrame();
        Mark("next.end");
    }
    Routine Eof() {
        Mark("eof.begin");
        co_await EndOfFrame();
        Mark("eof.end");
    }
    Routine Seconds(float s) {
        co_await WaitSeconds(s);
        Mark("seconds");
    }
    Routine Realtime(float s) {
        co_await WaitSecondsRealtime(s);
        Mark("realtime");
    }
    Routine Until() {
        co_await WaitUntil([] { return true; });
        Mark("until.true");
        co_await WaitWhile([] { return false; });
        Mark("while.false");
        // The two waits before this one are met already and take no time; this one holds the
        // routine until a test sets the flag.
        co_await WaitUntil([this] { return flag; });
        Mark("until.flag");
    }
    Routine NoWait() {
        Mark("sub.run");
        // Without a wait in the body, this statement is what makes the function a coroutine.
        co_return;
    }
    Routine OneFrame() {
        co_await NextFrame();
        Mark("sub.end");
    }
    Routine Outer() {
        Mark("outer.a");
        // An awaited routine runs as part of its caller. This one ends without waiting, so the
        // caller goes straight on; the wait inside OneFrame suspends the caller too.
        co_await NoWait();
        Mark("outer.b");
        co_await OneFrame();
        Mark("outer.c");
    }
    // The name is taken by value so that it is kept in the coroutine frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Frames(int n, std::string name) {
        for (int i = 0; i < n; ++i) co_await NextFrame();
        Mark(name + ".end");
    }
    Routine AwaitHandle() {
        co_await awaited;
        Mark("waiter.end");
    }
    Routine Ticking() {
        // Lives in the coroutine frame. The loop has no end, so this object's destructor runs only
        // when the routine is stopped from outside.
        FrameSentinel sentinel{"ticking"};
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    Routine StartsAnother() {
        co_await NextFrame();
        Mark("starter");
        // Starts an independent routine instead of awaiting it, so this one ends here without
        // waiting for the other.
        StartRoutine(Next());
    }
    Routine ThrowingCondition() {
        // The flag is false at first, so the check made on starting passes quietly and the
        // exception comes from a later check during a step.
        co_await WaitUntil([this]() -> bool {
            if (flag) throw std::runtime_error("bad condition");
            return false;
        });
        Mark("never");
    }
    Routine Throws() {
        // The wait moves the exception out of StartRoutine and into the engine's own resume.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
};

class CoreRoutineTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        go = GameObject::Create("runner");
        runner = go->AddComponent<Runner>();
    }
    GameObject* go = nullptr;
    Runner* runner = nullptr;
};

// Order markers around the routine pass.
class Bracket : public Component {
protected:
    void Update() override { Mark("Update"); }
    void LateUpdate() override { Mark("LateUpdate"); }
};

}  // namespace

TEST_F(CoreRoutineTest, NextFrameAndEndOfFrameResumeAroundLateUpdate) {
    go->AddComponent<Bracket>();
    RoutineHandle next = runner->StartRoutine(runner->Next());
    RoutineHandle eof = runner->StartRoutine(runner->Eof());
    EXPECT_TRUE(next.IsRunning());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"next.begin@0", "eof.begin@0"}));  // ran at once to the first wait
    engine->Step();
    // Gives the order within a frame: Update, routines waiting for the next frame, LateUpdate,
    // routines waiting for the end of the frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"next.begin@0", "eof.begin@0", "Update@1", "next.end@1",
                                                 "LateUpdate@1", "eof.end@1"}));
    EXPECT_TRUE(next.IsDone());
    EXPECT_TRUE(eof.IsDone());
}

TEST_F(CoreRoutineTest, ScaledAndRealtimeSecondsAtHalfTimeScale) {
    Time::SetTimeScale(0.5f);
    runner->StartRoutine(runner->Seconds(1.0f));
    runner->StartRoutine(runner->Realtime(1.0f));
    runner->StartRoutine(runner->Seconds(0.0f));  // still one frame
    engine->StepFrames(130);
    // At half scale a frame adds 1/120 s of game time, so one second takes 120 frames. The wait of
    // zero seconds still ends in frame 1, ahead of the one started before it.
    EXPECT_EQ(CallsWith("seconds"), (std::vector<std::string>{"seconds@1", "seconds@120"}));
    // Real time ignores the scale: 60 frames of 1/60 s make one second.
    EXPECT_EQ(CallsWith("realtime"), (std::vector<std::string>{"realtime@60"}));
}

TEST_F(CoreRoutineTest, ConditionsAlreadyMetDoNotWait) {
    runner->StartRoutine(runner->Until());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"until.true@0", "while.false@0"}));
    engine->StepFrames(2);
    runner->flag = true;
    engine->Step();
    // The flag is set after frame 2, so frame 3 is the first whose check sees it.
    EXPECT_EQ(CallsWith("until.flag"), (std::vector<std::string>{"until.flag@3"}));
}

TEST_F(CoreRoutineTest, SubRoutinesRunInsideTheCallerWithoutLosingFrames) {
    RoutineHandle h = runner->StartRoutine(runner->Outer());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer.a@0", "sub.run@0", "outer.b@0"}));
    engine->Step();
    // The caller goes on in the same frame in which its sub-routine ends; returning from it costs
    // no extra frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer.a@0", "sub.run@0", "outer.b@0", "sub.end@1", "outer.c@1"}));
    EXPECT_TRUE(h.IsDone());
}

TEST_F(CoreRoutineTest, WaitingOnAHandleGoesOnWhenThatRoutineEnds) {
    runner->awaited = runner->StartRoutine(runner->Frames(3, "worker"));
    runner->StartRoutine(runner->AwaitHandle());
    engine->StepFrames(4);
    // The waiter resumes in frame 3 along with the worker's end, not one frame later.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"worker.end@3", "waiter.end@3"}));

    // A handle already done does not wait.
    Calls().clear();
    runner->StartRoutine(runner->AwaitHandle());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"waiter.end@4"}));
}

TEST_F(CoreRoutineTest, WaiterOfAStoppedRoutineGoesOnInTheNextPass) {
    runner->awaited = runner->StartRoutine(runner->Frames(100, "worker"));
    runner->StartRoutine(runner->AwaitHandle());
    engine->Step();
    runner->StopRoutine(runner->awaited);
    // The handle reads as done at once, but the waiter is not resumed inside StopRoutine; it goes
    // on in the following step.
    EXPECT_TRUE(runner->awaited.IsDone());
    engine->Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"waiter.end@2"}));
}

TEST_F(CoreRoutineTest, DeactivatingTheOwnersObjectStopsItForGood) {
    RoutineHandle h = runner->StartRoutine(runner->Ticking());
    engine->StepFrames(2);
    EXPECT_EQ(runner->ticks, 2);
    GameObject* parent = GameObject::Create("parent");
    go->transform()->SetParent(parent->transform());
    parent->SetActive(false);  // deactivation through a parent counts too
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(CallsWith("frameGone").size(), 1u);  // its frame is destroyed at once
    parent->SetActive(true);
    engine->StepFrames(3);
    // The count stays at 2: making the parent active again doesn't revive a stopped routine.
    EXPECT_EQ(runner->ticks, 2);
}

TEST_F(CoreRoutineTest, DisablingTheComponentDoesNotStopIt) {
    RoutineHandle h = runner->StartRoutine(runner->Ticking());
    runner->SetEnabled(false);
    engine->StepFrames(3);
    EXPECT_EQ(runner->ticks, 3);
    EXPECT_TRUE(h.IsRunning());
}

TEST_F(CoreRoutineTest, DestroyingTheOwnerStopsIt) {
    RoutineHandle h = runner->StartRoutine(runner->Ticking());
    Object::Destroy(runner);
    engine->Step();
    EXPECT_TRUE(h.IsDone());
    // Exactly one entry shows that the coroutine frame was freed, and freed once.
    EXPECT_EQ(CallsWith("frameGone").size(), 1u);
    engine->Step();  // nothing left to resume
}

TEST_F(CoreRoutineTest, RoutineStartedDuringThePassWaitsForTheNextFrame) {
    runner->StartRoutine(runner->StartsAnother());
    engine->StepFrames(3);
    // The new routine runs to its first wait within frame 1, and the pass already under way must
    // not resume it, so it ends in frame 2.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"starter@1", "next.begin@1", "next.end@2"}));
}

TEST_F(CoreRoutineTest, RoutinesResumeInStartOrder) {
    runner->StartRoutine(runner->Frames(1, "first"));
    runner->StartRoutine(runner->Frames(1, "second"));
    runner->StartRoutine(runner->Frames(1, "third"));
    engine->Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first.end@1", "second.end@1", "third.end@1"}));
}

TEST_F(CoreRoutineTest, StartingOnAnInactiveObjectFails) {
    LogCapture log;
    go->SetActive(false);
    RoutineHandle h = runner->StartRoutine(runner->Next());
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(log.Contains("couldn't be started because the GameObject 'runner' is inactive"));
    go->SetActive(true);
    engine->Step();
    // Even "next.begin" is missing: calling Next only creates the routine, and a refused start
    // never runs its body.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(CoreRoutineTest, StopRoutineAndStopAll) {
    RoutineHandle a = runner->StartRoutine(runner->Frames(5, "a"));
    RoutineHandle b = runner->StartRoutine(runner->Frames(5, "b"));
    RoutineHandle c = runner->StartRoutine(runner->Frames(5, "c"));
    // Another component cannot stop this one's routines.
    go->AddComponent<Bracket>()->StopRoutine(a);
    // A handle stops a routine only through the component that started it; the other component's
    // call has no effect.
    EXPECT_TRUE(a.IsRunning());
    runner->StopRoutine(a);
    EXPECT_TRUE(a.IsDone());
    EXPECT_TRUE(b.IsRunning());
    runner->StopAllRoutines();
    EXPECT_TRUE(b.IsDone() && c.IsDone());
    // One frame more than the five each routine needed, so a survivor would have logged its end.
    engine->StepFrames(6);
    EXPECT_TRUE(CallsWith(".end").empty());
}

TEST_F(CoreRoutineTest, LambdaCapturesLiveAsLongAsTheRoutine) {
    std::string text = "captured text that is long enough to live on the heap";
    // Captures belong to the lambda object, not to the coroutine frame. The lambda here is a
    // temporary, so it has to be kept alive for as long as the routine can resume.
    RoutineHandle h = runner->StartRoutine([text]() -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        Mark(text);
    });
    // Clearing the original shows that the routine reads its own copy.
    text.clear();
    engine->StepFrames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"captured text that is long enough to live on the heap@2"}));
    EXPECT_TRUE(h.IsDone());
}

TEST_F(CoreRoutineTest, ExceptionStopsOnlyThatRoutine) {
    LogCapture log;
    RoutineHandle bad = runner->StartRoutine(runner->Throws());
    RoutineHandle good = runner->StartRoutine(runner->Frames(2, "good"));
    engine->StepFrames(2);
    EXPECT_TRUE(bad.IsDone());
    // The exception is caught and logged during the step, so the other routine on the same
    // component still gets its second frame.
    EXPECT_TRUE(log.Contains("routine broke"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"good.end@2"}));
}

TEST_F(CoreRoutineTest, ThrowingWaitConditionEndsTheRoutine) {
    LogCapture log;
    RoutineHandle h = runner->StartRoutine(runner->ThrowingCondition());
    engine->Step();
    runner->flag = true;
    engine->StepFrames(2);
    EXPECT_TRUE(h.IsDone());
    // Two frames ran with the flag set, yet there is one message: after throwing, the condition is
    // not called again.
    EXPECT_EQ(log.Count("bad condition"), 1);
    EXPECT_TRUE(Calls().empty());
}
