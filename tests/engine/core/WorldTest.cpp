// The engine owns its world: timed routines wake in due order, scene refs go stale on unload,
// and two engines in one process play one scenario identically.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"

namespace {

using namespace engine;

struct Sleeper : Component {
    // Must be set before a started routine wakes, because Sleep uses it without a check.
    std::vector<std::string>* log = nullptr;
    // The name is taken by value so that the coroutine frame owns a copy. A reference to the
    // caller's temporary would dangle after the first suspension.
    Routine Sleep(std::string name, float seconds) {
        co_await WaitSeconds(seconds);
        log->push_back(name + "@" + std::to_string(Time::frameCount()));
    }
};

TEST(WorldTest, TimedRoutinesWakeInDueOrderAndEqualDueTimesInStartOrder) {
    Engine engine;
    Application::SetTargetFrameRate(10);  // frames of 0.1 s
    std::vector<std::string> log;
    auto* s = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    s->log = &log;
    // Started in this order; due at 0.3, 0.1, 0.3, 0.2, 0.1 s and one never.
    s->StartRoutine(s->Sleep("a", 0.3f));
    s->StartRoutine(s->Sleep("b", 0.1f));
    s->StartRoutine(s->Sleep("c", 0.3f));
    s->StartRoutine(s->Sleep("d", 0.2f));
    s->StartRoutine(s->Sleep("e", 0.1f));
    RoutineHandle never = s->StartRoutine(s->Sleep("never", 1000.0f));
    // Far enough to pass 0.3 s. The routines b and e wake at frame 1, d at 2, a and c at 3, with
    // ties in the order they were started.
    engine.StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"b@1", "e@1", "d@2", "a@3", "c@3"}));
    s->StopRoutine(never);
    EXPECT_TRUE(never.IsDone());
    engine.StepFrames(2);
    EXPECT_EQ(log.size(), 5u);
}

TEST(WorldTest, StaleSceneRefReadsAsInvalid) {
    // Registered before any engine exists, so the entry does not belong to one; it is removed by
    // hand at the end.
    SceneManager::Register("WorldTestPlace", [](Scene&) { GameObject::Create("PlaceRoot"); });
    Engine engine;
    SceneManager::LoadScene("WorldTestPlace", LoadSceneMode::Additive);
    engine.Step();
    SceneRef place = SceneManager::GetSceneByName("WorldTestPlace");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->rootCount(), 1);
    // Kept aside to compare after the unload, when the ref no longer leads to a scene but still
    // reports its number.
    int handle = place.handle();
    SceneManager::UnloadSceneAsync("WorldTestPlace");
    engine.StepFrames(3);
    EXPECT_FALSE(place);
    EXPECT_EQ(place.Get(), nullptr);
    EXPECT_EQ(place.handle(), handle);
    SceneManager::LoadScene("WorldTestPlace", LoadSceneMode::Additive);
    engine.Step();
    SceneRef again = SceneManager::GetSceneByName("WorldTestPlace");
    EXPECT_TRUE(again);
    // Loading the same name again gives a new handle, so an old ref cannot come back to life
    // pointing at the new scene.
    EXPECT_NE(again, place);
    EXPECT_NE(again.handle(), handle);
    SceneManager::Unregister("WorldTestPlace");
}

// Logs what a small run sees: ids, random numbers, the clock's frame, touches.
struct Reporter : Component {
    void Start() override {
        // Puts the instance id and a draw from both random streams into the text, so a difference
        // in any of them makes two runs unequal.
        Log::Info("start " + std::to_string(GetInstanceID()) + " " + std::to_string(Random::Range(0, 1000)) + " " +
                  std::to_string(Random::Ids().NextUInt()));
        StartRoutine(Tick());
    }
    void Update() override {
        if (Input::TouchCount() > 0) Log::Info("touch at frame " + std::to_string(Time::frameCount()));
        if (Application::IsQuitRequested()) Log::Info("quit is set");
    }
    // Draws a random number after each wait, which ties the order of wake-ups to the sequence of
    // numbers. It then requests the quit whose code ends the log.
    Routine Tick() {
        for (int i = 0; i < 3; ++i) {
            co_await WaitSeconds(0.05f);
            Log::Info("tick " + std::to_string(i) + " " + std::to_string(Random::Range(0, 1000)));
        }
        Application::Quit(3);
    }
};

// The capture is declared outside the engine's block, so it also takes what is logged while the
// engine is destroyed.
std::vector<std::string> PlayOnce(uint64_t seed) {
    LogCapture capture;
    {
        Engine engine;
        Random::SetSeed(seed);
        GameObject* root = GameObject::Create("root");
        root->AddComponent<Reporter>();
        GameObject::Create("child", root->transform())->AddComponent<Reporter>();
        Input::QueueTouchDown(0, Vector2(10, 10));
        engine.StepFrames(3);
        // The touch is held across the three frames before this, so the log shows both when it
        // starts and when it ends.
        Input::QueueTouchUp(0, Vector2(10, 10));
        engine.StepFrames(10);
        Log::Info("exit " + std::to_string(Application::ExitCode()));
    }
    return capture.Texts();
}

TEST(WorldTest, TwoEnginesInOneProcessPlayTheSameRun) {
    std::vector<std::string> first = PlayOnce(42);
    std::vector<std::string> second = PlayOnce(42);
    EXPECT_EQ(first, second);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(std::find(first.begin(), first.end(), "exit 3"), first.end());
    // Another seed must change the text; otherwise the equality above could hold for runs that
    // record nothing random.
    EXPECT_NE(PlayOnce(43), first);
    // Nothing of the runs is left for code that runs with no engine.
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(WorldTest, RefsOrderAndHashByInstanceId) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_LT(a->GetInstanceID(), b->GetInstanceID());
    Ref<GameObject> ra(a), rb(b);
    EXPECT_TRUE(ra < rb);
    EXPECT_FALSE(rb < ra);
    EXPECT_EQ(std::hash<Ref<GameObject>>()(ra), std::hash<int>()(a->GetInstanceID()));
    int id = a->GetInstanceID();
    // With the object gone, the ref must still order by its id, or a sorted container holding it
    // would break.
    Object::DestroyImmediate(a);
    EXPECT_EQ(ra.InstanceId(), id);  // kept once the object is gone
    EXPECT_TRUE(ra < rb);
    // A new engine counts from the start again.
    int first = b->GetInstanceID();
    Engine other;
    // Compared with b's id, taken while the first engine is still alive: a counter shared by both
    // engines would give a larger one.
    EXPECT_LE(GameObject::Create("c")->GetInstanceID(), first);
}

}  // namespace
