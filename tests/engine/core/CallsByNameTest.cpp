// Calls by name: SendMessage over an object's components and the delayed calls of Invoke.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

using namespace engine;

namespace {

// Shared by all tests here through Note, and it outlives a single test, so SetUp clears it. An
// entry is the frame number, a space and the text.
std::vector<std::string> g_calls;

// The frame prefix makes timing checkable: "0 Bell.Open" ran before the first Step, while "6
// Door.Tick" ran in frame 6.
void Note(const std::string& what) { g_calls.push_back(std::to_string(Log::Frame()) + " " + what); }

class Door : public Component {
public:
    // Virtual because the table holds &Door::Open: a call through that member pointer still
    // dispatches virtually, so a SlidingDoor runs its own override without registering Open
    // itself.
    virtual void Open() { Note("Door.Open"); }
    void Speed(float v) { Note("Door.Speed " + std::to_string(v)); }
    void Count(int n) { Note("Door.Count " + std::to_string(n)); }
    void Say(const std::string& s) { Note("Door.Say " + s); }
    void Hold(Object* o) { Note(std::string("Door.Hold ") + (o ? o->name() : "null")); }
    void Tick() { Note("Door.Tick"); }
    void Other() { Note("Door.Other"); }
};
class SlidingDoor : public Door {
public:
    void Open() override { Note("SlidingDoor.Open"); }
    void Close() { Note("SlidingDoor.Close"); }
};
class Bell : public Component {
public:
    void Open() { Note("Bell.Open"); }
};

// Destroys the bell that would be called after it.
class Killer : public Component {
public:
    // Looks the bell up at call time, while SendMessage is still partway through the same object's
    // components.
    void Open() { DestroyImmediate(GetComponent<Bell>()); }
};

// The initializer registers the operations before the tests run. The && chain stops at the first
// Add that returns false, and then the later names stay unregistered. SlidingDoor adds only Close
// and gets the rest through Door.
const bool kCalls = CallTable::Add<Killer>("Open", &Killer::Open) && CallTable::Add<Door>("Open", &Door::Open) && CallTable::Add<Door>("Speed", &Door::Speed) &&
                    CallTable::Add<Door>("Count", &Door::Count) && CallTable::Add<Door>("Say", &Door::Say) &&
                    CallTable::Add<Door>("Hold", &Door::Hold) && CallTable::Add<Door>("Tick", &Door::Tick) &&
                    CallTable::Add<Door>("Other", &Door::Other) &&
                    CallTable::Add<SlidingDoor>("Close", &SlidingDoor::Close) &&
                    CallTable::Add<Bell>("Open", &Bell::Open);

class CallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        g_calls.clear();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override { engine.reset(); }
    // Takes an absolute frame number, not a number of steps: from frame 5, StepTo(20) runs 15
    // steps, and a frame already reached runs none.
    void StepTo(int frame) {
        while (Time::frameCount() < frame) engine->Step();
    }

    LogCapture log;
    std::unique_ptr<Engine> engine;
};

}  // namespace

TEST_F(CallsTest, SendMessageReachesEveryComponentThatAnswers) {
    GameObject* go = GameObject::Create("Gate");
    go->AddComponent<SlidingDoor>();
    go->AddComponent<Bell>();
    go->AddComponent<Door>();
    EXPECT_EQ(go->transform()->SendMessage("Open"), 3);  // a base class's operation reaches the subclass
    // Only the SlidingDoor knows Close, so the count is 1; a name that no component knows gives 0
    // rather than a failure.
    EXPECT_EQ(CallTable::SendMessage(go, "Close"), 1);
    EXPECT_EQ(CallTable::SendMessage(go, "Nothing"), 0);
    // Receivers are called in the order they were added. The SlidingDoor appears once for Open
    // although it is also a Door.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"0 SlidingDoor.Open", "0 Bell.Open", "0 Door.Open",
                                                 "0 SlidingDoor.Close"}));

    // Arguments: numbers convert, none gives the empty value, other kinds are refused.
    g_calls.clear();
    // This finds the SlidingDoor, added first and also a Door, which is why the refusal logged
    // below names SlidingDoor.
    Door* door = go->GetComponent<Door>();
    CallTable::Call(door, "Speed", 2);
    // The fraction is cut off, not rounded: 2.9 arrives as 2.
    CallTable::Call(door, "Count", 2.9f);
    CallTable::Call(door, "Say");
    CallTable::Call(door, "Hold", Ref<Object>(go));
    // A refused argument means no call at all, so the list below has no second Speed entry.
    EXPECT_FALSE(CallTable::Call(door, "Speed", std::string("fast")));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"0 Door.Speed 2.000000", "0 Door.Count 2", "0 Door.Say ",
                                                 "0 Door.Hold Gate"}));
    EXPECT_TRUE(log.Contains("SlidingDoor.Speed on 'Gate' takes another kind of argument"));
}

TEST_F(CallsTest, SendMessageSurvivesAReceiverDestroyingTheNext) {
    GameObject* go = GameObject::Create("Gate");
    go->AddComponent<Killer>();
    go->AddComponent<Bell>();
    // Counts the Killer alone. Its Open records nothing, so an empty list proves that the
    // destroyed Bell was not called.
    EXPECT_EQ(CallTable::SendMessage(go, "Open"), 1);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(CallsTest, InvokeRunsOnceRepeatsAndCancels) {
    Door* door = GameObject::Create("Gate")->AddComponent<Door>();
    door->Invoke("Open", 0.5f);              // time 0.5: frame 30
    // The first run is at 0.1 s, frame 6, and 0.25 s is 15 frames, giving 6, 21, 36 and 51. The
    // next would be frame 66, after the cancel at frame 60.
    door->InvokeRepeating("Tick", 0.1f, 0.25f);  // frames 6, 21, 36, 51
    door->Invoke("Other", 0.2f);             // cancelled before it is due
    EXPECT_TRUE(door->IsInvoking("Open"));
    StepTo(5);
    // Other is due at 0.2 s, frame 12, so cancelling in frame 5 is early enough.
    door->CancelInvoke("Other");
    EXPECT_FALSE(door->IsInvoking("Other"));
    StepTo(60);
    door->CancelInvoke();
    EXPECT_FALSE(door->IsInvoking());
    // Sixty more frames show that the repeating Tick stays cancelled.
    StepTo(120);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"6 Door.Tick", "21 Door.Tick", "30 Door.Open", "36 Door.Tick",
                                                 "51 Door.Tick"}));
    // Both requests are refused with a log line and leave nothing pending: one has an unknown
    // name, the other a repeat rate of 0.
    door->Invoke("Nope", 1.0f);
    door->InvokeRepeating("Tick", 0.0f, 0.0f);
    EXPECT_FALSE(door->IsInvoking());
    EXPECT_TRUE(log.Contains("Door has no operation Nope to invoke on 'Gate'"));
    EXPECT_TRUE(log.Contains("needs a repeat rate above 0"));
}

TEST_F(CallsTest, InvokesStopAsRoutinesStop) {
    GameObject* go = GameObject::Create("Gate");
    Door* door = go->AddComponent<Door>();
    // With no delay and a period of one frame, Tick runs in frames 1 and 2.
    door->InvokeRepeating("Tick", 0.0f, 1.0f / 60.0f);
    StepTo(2);
    go->SetActive(false);  // cancelled, and not resumed by coming back
    go->SetActive(true);
    EXPECT_FALSE(door->IsInvoking());
    // Two frames pass with the object active again, and the expected list has no Tick for them.
    StepTo(4);

    Door* other = GameObject::Create("Other")->AddComponent<Door>();
    // Asked for in frame 4 and due 6 frames later, in frame 10; its component is destroyed in
    // frame 5.
    other->Invoke("Open", 0.1f);
    StepTo(5);
    Object::Destroy(other);  // dropped with its component
    StepTo(20);

    // Time scale 0 holds them; they run right after the routine pass.
    Door* late = GameObject::Create("Late")->AddComponent<Door>();
    // Queued in frame 20 with no delay, so it is already due and runs in frame 21 even though
    // scaled time stops below. It is queued before the routine starts, yet runs after it.
    late->Invoke("Open", 0.0f);
    late->StartRoutine([]() -> Routine {
        co_await NextFrame();
        Note("routine");
    });
    Time::SetTimeScale(0.0f);
    // Half a second of scaled time never passes at scale 0, so this call is still pending in frame
    // 30.
    late->Invoke("Count", 0.5f);
    StepTo(30);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1 Door.Tick", "2 Door.Tick", "21 routine", "21 Door.Open"}));
    EXPECT_TRUE(late->IsInvoking("Count"));
}
