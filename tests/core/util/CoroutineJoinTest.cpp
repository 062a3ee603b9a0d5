/*
 * Starts sub-routines through a CoroutineJoin and checks in which frame WaitForAll ends, by
 * comparing recorded frame numbers. A join with nothing pending ends at once; otherwise it checks
 * once per frame and ends in the frame after the last sub-routine. The routines run on the host
 * component, so the final tests cover a host that is deactivated or destroyed.
 */
#include "core/util/CoroutineJoin.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// Supplies the routines under test. Each writes its end frame through a pointer, so a value still
// at -1 means that the routine has not reached its end.
class JoinHost : public engine::Component {
public:
    // Waits `frames` frames, then records the frame it ended in.
    engine::Routine Frames(int frames, int64_t* endFrame) {
        // With 0 frames the loop never suspends, so the routine is over before the call that
        // starts it returns.
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        *endFrame = engine::Time::frameCount();
    }

    engine::Routine AwaitJoin(CoroutineJoin* join, int64_t* endFrame) {
        co_await join->WaitForAll();
        *endFrame = engine::Time::frameCount();
    }
};

class CoroutineJoinTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Step();
        host = engine::GameObject::Create("JoinHost")->AddComponent<JoinHost>();
        ASSERT_NE(host, nullptr);
    }

    engine::Engine engine;
    // Not owned here: it dies with its game object, so it must not be used once that object is
    // destroyed.
    JoinHost* host = nullptr;
};

TEST_F(CoroutineJoinTest, NothingPendingEndsInTheSameFrame) {
    CoroutineJoin join(host);
    int64_t joined = -1;
    host->StartRoutine(host->AwaitJoin(&join, &joined));
    EXPECT_EQ(joined, engine::Time::frameCount());

    // Sub-routines that never wait finish at once, so the join does too.
    CoroutineJoin quick(host);
    int64_t a = -1, b = -1;
    quick.StartSubtask(host->Frames(0, &a));
    quick.StartSubtask(host->Frames(0, &b));
    EXPECT_TRUE(quick.WaitForAll().IsDone());
    EXPECT_EQ(a, engine::Time::frameCount());
}

TEST_F(CoroutineJoinTest, EndsOnlyAfterTheLastSubRoutine) {
    CoroutineJoin join(host);
    int64_t three = -1, five = -1, joined = -1;
    const int64_t start = engine::Time::frameCount();
    join.StartSubtask(host->Frames(3, &three));
    join.StartSubtask(host->Frames(5, &five));
    // The same join is waited on twice, through this handle and inside AwaitJoin, and both waits
    // must end.
    const engine::RoutineHandle waiting = join.WaitForAll();
    host->StartRoutine(host->AwaitJoin(&join, &joined));
    for (int i = 0; i < 5; ++i) {
        engine.Step();
        // Still false in the fifth pass, although the longer routine ends in that very frame.
        EXPECT_FALSE(waiting.IsDone()) << "frame " << engine::Time::frameCount();
    }
    EXPECT_EQ(three, start + 3);
    EXPECT_EQ(five, start + 5);
    // The join notices the last end in its next check, one frame later.
    engine.Step();
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(joined, five + 1);
}

TEST_F(CoroutineJoinTest, WaitsForSubRoutinesStartedLater) {
    CoroutineJoin join(host);
    int64_t first = -1, later = -1, joined = -1;
    const int64_t start = engine::Time::frameCount();
    join.StartSubtask(host->Frames(1, &first));
    host->StartRoutine(host->AwaitJoin(&join, &joined));
    // Added while the wait is already running. Without it the join would end at start + 2, so
    // joined being -1 after two frames shows that the new routine is counted.
    join.StartSubtask(host->Frames(4, &later));
    engine.StepFrames(2);
    EXPECT_EQ(first, start + 1);
    EXPECT_EQ(joined, -1);
    engine.StepFrames(4);
    EXPECT_EQ(later, start + 4);
    EXPECT_EQ(joined, later + 1);
}

TEST_F(CoroutineJoinTest, SubRoutineEndingAtOnceWhileOthersRunStillCostsAFrame) {
    CoroutineJoin join(host);
    int64_t slow = -1, quick = -1, joined = -1;
    join.StartSubtask(host->Frames(2, &slow));
    host->StartRoutine(host->AwaitJoin(&join, &joined));
    engine.StepFrames(2);
    ASSERT_NE(slow, -1);
    // Started in the frame the slow one ended, before the join's next check.
    join.StartSubtask(host->Frames(0, &quick));
    EXPECT_EQ(joined, -1);
    engine.Step();
    // The quick routine ends at start + 2, the same frame as the slow one, and the join at start +
    // 3.
    EXPECT_EQ(joined, quick + 1);
}

TEST_F(CoroutineJoinTest, StopsWithItsOwner) {
    CoroutineJoin join(host);
    int64_t end = -1;
    join.StartSubtask(host->Frames(2, &end));
    const engine::RoutineHandle waiting = join.WaitForAll();
    // Deactivating the object stops the sub-routine as well as the wait. Four frames are more than
    // the two the sub-routine needed, so end staying at -1 shows that it was stopped, not just
    // late.
    host->gameObject()->SetActive(false);
    engine.StepFrames(4);
    EXPECT_EQ(end, -1);
    EXPECT_TRUE(waiting.IsDone());  // stopped
}

TEST_F(CoroutineJoinTest, GoneOwnerIsLogged) {
    CoroutineJoin join(host);
    engine::Object::DestroyImmediate(host->gameObject());
    engine::LogCapture log;
    int64_t end = -1;
    // An empty routine is passed because the host can no longer make one. This call and WaitForAll
    // each log one message, hence the count of 2, and the returned handle is already done, so a
    // caller does not wait forever.
    join.StartSubtask(engine::Routine());
    EXPECT_TRUE(join.WaitForAll().IsDone());
    EXPECT_EQ(end, -1);
    EXPECT_EQ(log.Count("[CoroutineJoin]"), 2);
}

}  // namespace
