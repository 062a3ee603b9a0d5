// The engine object: frame clock, callbacks, hierarchy dump, shutdown.

#include "engine/core/Ref.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::AddQuietProbe;
using coretest::Calls;
using coretest::CoreTest;

// The frame length is the inverse of the target rate, and a rate of 0 or -1 falls back to 60 fps.
// Each row takes one Step, hence the frame count of 4.
TEST_F(CoreTest, FrameTimeFollowsTheTargetFrameRate) {
    struct Case {
        int fps;
        float frame;
    } cases[] = {{-1, 1.0f / 60}, {0, 1.0f / 60}, {30, 1.0f / 30}, {120, 1.0f / 120}};
    for (auto& c : cases) {
        Application::SetTargetFrameRate(c.fps);
        float before = Time::unscaledTime();
        engine->Step();
        EXPECT_NEAR(Time::unscaledDeltaTime(), c.frame, 1e-7) << c.fps;
        // The tolerance is wider than for the delta because this subtracts two accumulated float
        // times.
        EXPECT_NEAR(Time::unscaledTime() - before, c.frame, 1e-6) << c.fps;
    }
    EXPECT_EQ(Time::frameCount(), 4);
}

TEST_F(CoreTest, TimeScaleAffectsOnlyScaledTime) {
    Time::SetTimeScale(0.5f);
    // StepSeconds counts unscaled time: one second is 60 frames, though at scale 0.5 game time
    // only reaches 0.5.
    engine->StepSeconds(1.0f);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 0.5f / 60, 1e-7);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5);
    LogCapture log;
    // A negative scale is clamped to 0, while a fixed step of 0 is refused and the previous 0.02
    // stays. Each logs one line, which makes the two counted at the end.
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(CoreTest, EachEngineStartsItsOwnClockAndWorld) {
    GameObject::Create("old");
    engine->StepFrames(5);
    // The new engine is constructed before the assignment destroys the old one, so both exist for
    // a moment. The old one's shutdown must not clear Instance or the new clock, which the checks
    // below would show.
    engine = std::make_unique<Engine>();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    EXPECT_EQ(Engine::Instance(), engine.get());
}

TEST_F(CoreTest, StageCallbacksRunEveryFrameUntilRemoved) {
    int early = 0, late = 0;
    int earlyId = engine->AddStageCallback(FrameStage::Input, "early", 0, [&] { ++early; });
    int lateId = engine->AddStageCallback(FrameStage::EndOfFrame, "late", 0, [&] { ++late; });
    engine->StepFrames(2);
    // An id works once: the first removal returns true, a repeat returns false and changes
    // nothing.
    EXPECT_TRUE(engine->RemoveStageCallback(earlyId));
    EXPECT_FALSE(engine->RemoveStageCallback(earlyId));
    // Only the late callback is left for this third frame, so the totals are early 2 and late 3.
    engine->Step();
    EXPECT_TRUE(engine->RemoveStageCallback(lateId));
    engine->Step();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 3);
}

// Callbacks run by stage first, then by order number, then by name. They are added out of sequence
// on purpose: render-b before render-a, and input-late (10) before input-before (-1).
TEST_F(CoreTest, StageOrderGoesByOrderAndNameNotByRegistration) {
    std::vector<std::string> calls;
    auto add = [&](FrameStage stage, const std::string& name, int order) {
        // The name is captured by value because the parameter is gone by the time the callback
        // runs.
        engine->AddStageCallback(stage, name, order, [&calls, name] { calls.push_back(name); });
    };
    add(FrameStage::Audio, "audio", 0);
    add(FrameStage::Render, "render-b", 0);
    add(FrameStage::Render, "render-a", 0);
    add(FrameStage::Input, "input-late", 10);
    add(FrameStage::Input, "input-before", -1);
    add(FrameStage::Animation, "animation", 0);
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"input-before", "input-late", "animation", "render-a", "render-b",
                                               "audio"}));
    EXPECT_EQ(engine->DescribeStage(FrameStage::Render), "render-a, render-b");
}

TEST_F(CoreTest, CallbackRemovedByAnotherInTheSamePassIsNotCalled) {
    int second = 0, secondId = 0;
    // Captures secondId by reference, since b gets its id only on the next line. Equal orders go
    // by name, so a runs first and takes b out in frame 1, before b's turn.
    engine->AddStageCallback(FrameStage::Update, "a", 0, [&] { engine->RemoveStageCallback(secondId); });
    secondId = engine->AddStageCallback(FrameStage::Update, "b", 0, [&] { ++second; });
    engine->StepFrames(2);
    EXPECT_EQ(second, 0);
}

TEST_F(CoreTest, DumpHierarchyListsObjectsFlagsAndComponents) {
    GameObject* root = GameObject::Create("Root");
    AddQuietProbe(root, "P");
    GameObject* off = GameObject::Create("Off", root->transform());
    off->SetActive(false);
    // Active in itself under an inactive parent, which the dump must tell apart from an object
    // switched off directly.
    GameObject::Create("Under", off->transform());
    AddQuietProbe(GameObject::Create("Quiet", root->transform()), "Q")->SetEnabled(false);
    EXPECT_EQ(engine->DumpHierarchy(),
              "Scene \"Untitled\" (active)\n"
              "  Root [active] Transform, coretest::Probe\n"
              "    Off [inactive] Transform\n"
              "      Under [active, parent inactive] Transform\n"
              "    Quiet [active] Transform, coretest::Probe (disabled)\n");
}

TEST_F(CoreTest, DestroyingTheEngineDisablesAndDestroysEverything) {
    GameObject* root = GameObject::Create("root");
    AddQuietProbe(root, "A");
    AddQuietProbe(GameObject::Create("child", root->transform()), "B");
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    AddQuietProbe(keeper, "K");
    // The raw pointer dangles once the engine is gone; the Ref can still be asked and reads as
    // empty.
    Ref<GameObject> ref = root;
    Calls().clear();
    engine.reset();
    EXPECT_FALSE(ref);
    // Scene objects are all disabled before any of them is destroyed, parent before child. The
    // object kept across loads follows as a group of its own, after the scene's.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy",
                                                 "K.OnDisable", "K.OnDestroy"}));
    EXPECT_EQ(Engine::Instance(), nullptr);
}

TEST_F(CoreTest, NothingIsCreatedWithoutAnEngine) {
    engine.reset();
    LogCapture log;
    EXPECT_EQ(GameObject::Create("x"), nullptr);
    EXPECT_TRUE(log.Contains("needs a running Engine"));
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    // Even without an engine the result is an operation that can be dereferenced, and the failure
    // is read from it.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("x")->failed());
}

TEST_F(CoreTest, RealtimeModeMeasuresWallTime) {
    engine->SetFrameTiming(FrameTiming::Realtime);
    engine->Step();
    // Wall time differs from run to run, so only the bounds can be checked: not negative and not
    // above the maximum delta.
    EXPECT_GE(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_LE(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
    EXPECT_EQ(engine->frameTiming(), FrameTiming::Realtime);
}
