// Objects, components and routines destroyed or changed from inside the engine's own calls.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::Calls;
using coretest::CallsWith;
using coretest::CoreTest;
using coretest::Probe;

namespace {

// Runs the routines its tests hand it.
class Host : public Component {};

struct Sentinel {
    std::string name;
    ~Sentinel() { Calls().push_back(name + ".gone"); }
};

}  // namespace

// A routine that destroys its own object mid-resume ends at its next wait, and its frame is freed.
TEST_F(CoreTest, RoutineDestroyingItsOwnObjectEndsAtItsNextWait) {
    GameObject* go = GameObject::Create("self");
    Host* host = go->AddComponent<Host>();
    Ref<GameObject> ref(go);
    host->StartRoutine([go]() -> Routine {
        Sentinel s{"frame"};
        co_await NextFrame();
        Object::DestroyImmediate(go);
        Calls().push_back("after destroy");
        co_await NextFrame();
        Calls().push_back("never");
    });
    engine->StepFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"after destroy", "frame.gone"}));
}

// A wait condition that destroys the routine's owner must not free the condition while it runs.
TEST_F(CoreTest, WaitConditionDestroyingTheOwnerIsSafe) {
    GameObject* go = GameObject::Create("cond");
    Host* host = go->AddComponent<Host>();
    auto text = std::make_shared<std::string>("captured");
    host->StartRoutine([go, text]() -> Routine {
        Sentinel s{"frame"};
        int checks = 0;
        auto condition = [go, text, &checks] {
            if (++checks == 1) return false;
            Object::DestroyImmediate(go);
            Calls().push_back(*text);  // the captures are still alive here
            return true;
        };
        co_await WaitUntil(condition);
        Calls().push_back("never");
    });
    engine->StepFrames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"captured", "frame.gone"}));
}

// Components destroyed at once, or added, during a pass: the destroyed one gets no further call,
// the added one starts next frame.
TEST_F(CoreTest, ComponentsRemovedOrAddedDuringUpdate) {
    GameObject* go = GameObject::Create("pass");
    Probe* first = go->AddComponent<Probe>("A", false);
    Probe* second = go->AddComponent<Probe>("B");
    engine->Step();
    Calls().clear();
    Probe* added = nullptr;
    first->onUpdate = [go, second, first, &added] {
        Object::DestroyImmediate(second);
        added = go->AddComponent<Probe>("C", false);
        first->onUpdate = nullptr;
    };
    engine->Step();
    EXPECT_TRUE(CallsWith("B.Update").empty());
    EXPECT_TRUE(CallsWith("B.LateUpdate").empty());
    EXPECT_EQ(CallsWith("C."), (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    EXPECT_EQ(added->updates, 0);
    engine->Step();
    EXPECT_EQ(CallsWith("C.Start").size(), 1u);
    EXPECT_EQ(added->updates, 1);
}

// Deactivating an object from inside its own routine stops the routine at its next wait, and
// reactivating does not bring it back.
TEST_F(CoreTest, RoutineDeactivatingItsOwnObjectStops) {
    GameObject* go = GameObject::Create("deact");
    Host* host = go->AddComponent<Host>();
    RoutineHandle h = host->StartRoutine([go]() -> Routine {
        co_await NextFrame();
        go->SetActive(false);
        Calls().push_back("went on");
        co_await NextFrame();
        Calls().push_back("never");
    });
    engine->Step();
    EXPECT_TRUE(h.IsDone());
    go->SetActive(true);
    engine->StepFrames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"went on"}));
}

// A destroyed sub-routine's owner mid-way: the whole routine ends and its waiters go on.
TEST_F(CoreTest, OwnerDestroyedInsideASubRoutine) {
    GameObject* go = GameObject::Create("sub");
    Host* host = go->AddComponent<Host>();
    GameObject* other = GameObject::Create("waiter");
    Host* waiterHost = other->AddComponent<Host>();
    RoutineHandle inner = host->StartRoutine([go]() -> Routine {
        Sentinel outer{"outer"};
        co_await [go]() -> Routine {
            Sentinel sub{"sub"};
            co_await NextFrame();
            Object::Destroy(go);
            co_await NextFrame();
            Calls().push_back("never");
        }();
        Calls().push_back("never either");
    });
    waiterHost->StartRoutine([inner]() -> Routine {
        co_await inner;
        Calls().push_back("waiter on");
    });
    engine->StepFrames(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"sub.gone", "outer.gone", "waiter on"}));
}

// Routines cannot be started from OnDestroy or OnDisable of a destroyed component.
TEST_F(CoreTest, NoRoutineStartsOnAComponentBeingDestroyed) {
    GameObject* go = GameObject::Create("late");
    Probe* p = go->AddComponent<Probe>("P", false);
    int started = 0;
    p->onDestroy = [p, &started] {
        RoutineHandle h = p->StartRoutine([&started]() -> Routine {
            ++started;
            co_await NextFrame();
            ++started;
        });
        EXPECT_TRUE(h.IsDone());
    };
    Object::Destroy(go);
    engine->StepFrames(2);
    EXPECT_EQ(started, 0);
}

// A condition's captures are released exactly once, whether the wait ends or the routine is
// stopped. (The condition is named: g++ 12 destroys temporaries of a co_await expression twice.)
TEST_F(CoreTest, ConditionCapturesAreReleasedOnce) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "ended");
        GameObject* go = GameObject::Create("caps");
        Host* host = go->AddComponent<Host>();
        auto token = std::make_shared<int>(0);
        host->StartRoutine([token]() -> Routine {
            auto condition = [token] { return *token > 0; };
            co_await WaitUntil(condition);
        });
        engine->Step();
        if (stop)
            host->StopAllRoutines();
        else
            *token = 1;
        engine->StepFrames(2);
        EXPECT_EQ(token.use_count(), 1);
        Object::DestroyImmediate(go);
    }
}
