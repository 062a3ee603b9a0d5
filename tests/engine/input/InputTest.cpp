/*
 * Queues touch and key events, steps frames with BeginFrame and checks what the polling calls then
 * report. Queued events take effect in BeginFrame, so each test queues first, steps, and reads
 * last. The input state is static and shared by the whole process, so the fixture resets it on
 * both sides of each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFramePerEvent) {
    // All three events wait in the queue before the first frame. Each BeginFrame applies just one
    // of them for this finger, so a tap shorter than a frame still shows Began and Ended.
    Input::QueueTouchDown(0, Vector2(10, 20));
    Input::QueueTouchMove(0, Vector2(15, 20));
    Input::QueueTouchUp(0, Vector2(15, 25));

    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        Input::BeginFrame(1.0f / 60.0f);
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 25));
    // The delta is measured from the previous frame, not from the touch down: (15, 25) - (15, 20)
    // = (0, 5).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 5));

    Input::BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, HeldTouchIsStationaryAndFingersAreIndependent) {
    // Events of different fingers don't wait for each other, so both touches begin in the same
    // frame.
    Input::QueueTouchDown(0, Vector2(1, 1));
    Input::QueueTouchDown(1, Vector2(5, 5));
    Input::BeginFrame(0.02f);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    Input::QueueTouchMove(1, Vector2(6, 5));
    Input::BeginFrame(0.02f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
}

TEST_F(InputTest, EventsForUnknownFingersAndOutOfRangeReadsAreHarmless) {
    Input::QueueTouchMove(3, Vector2(1, 1));
    Input::QueueTouchUp(4, Vector2(1, 1));
    Input::BeginFrame(0.02f);
    EXPECT_EQ(Input::TouchCount(), 0);
    // Index 5 is past the empty touch list, and the read still returns a touch, with finger id 0.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST_F(InputTest, KeyDownLastsOneFrame) {
    Input::QueueKeyDown(engine::KeyCode::Escape);
    Input::BeginFrame(0.02f);
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    Input::BeginFrame(0.02f);
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
}

}  // namespace
