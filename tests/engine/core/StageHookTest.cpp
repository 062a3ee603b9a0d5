// The stage hook: a stage callback that lives and goes with its owner.

#include "engine/core/StageHook.h"
#include "tests/engine/core/Fixture.h"

using namespace engine;
using coretest::CoreTest;

TEST_F(CoreTest, StageHookRunsWhileItLivesInItsStageOrder) {
    std::vector<std::string> calls;
    auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    {
        StageHook late(FrameStage::Update, "late", 5, record("late"));
        StageHook b(FrameStage::Update, "b", 0, record("b"));
        StageHook a(FrameStage::Update, "a", 0, record("a"));
        StageHook before(FrameStage::Update, "before", -1, record("before"));
        EXPECT_TRUE(a.active());
        EXPECT_EQ(engine->DescribeStage(FrameStage::Update), "before, a, b, late");
        engine->Step();
    }
    EXPECT_EQ(engine->DescribeStage(FrameStage::Update), "");
    engine->Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "a", "b", "late"}));
}

TEST_F(CoreTest, StageHookMovesResetsAndReplaces) {
    int first = 0, second = 0;
    StageHook hook(FrameStage::Input, "first", 0, [&] { ++first; });
    StageHook moved(std::move(hook));
    EXPECT_FALSE(hook.active());
    engine->Step();
    moved = StageHook(FrameStage::Input, "second", 0, [&] { ++second; });  // the first one goes
    engine->Step();
    EXPECT_EQ(engine->DescribeStage(FrameStage::Input), "second");
    moved.Reset();
    moved.Reset();
    engine->Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(engine->DescribeStage(FrameStage::Input), "");
}

TEST_F(CoreTest, StageHookHoldsNothingWithoutEngineOrCallback) {
    StageHook empty(FrameStage::Update, "empty", 0, nullptr);
    EXPECT_FALSE(empty.active());
    engine.reset();
    StageHook detached(FrameStage::Update, "detached", 0, [] {});
    EXPECT_FALSE(detached.active());
}

// A hook removes itself from the engine it joined, not from whichever engine is current, and
// does nothing once its engine is gone.
TEST_F(CoreTest, StageHookLeavesOnlyItsOwnEngine) {
    int outerCalls = 0, innerCalls = 0;
    auto outer = std::make_unique<StageHook>(FrameStage::Update, "outer", 0, [&] { ++outerCalls; });
    Engine* first = engine.get();
    {
        Engine second;
        StageHook inner(FrameStage::Update, "inner", 0, [&] { ++innerCalls; });
        outer.reset();
        EXPECT_EQ(second.DescribeStage(FrameStage::Update), "inner");
        EXPECT_EQ(first->DescribeStage(FrameStage::Update), "");
        second.Step();
    }
    EXPECT_EQ(innerCalls, 1);
    StageHook survivor(FrameStage::Update, "survivor", 0, [] {});
    engine.reset();
    survivor.Reset();  // its engine is gone: nothing to do, nothing touched
    EXPECT_FALSE(survivor.active());
    EXPECT_EQ(outerCalls, 0);
}
