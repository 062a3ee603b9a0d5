/*
 * Queues mouse events and checks the button state and cursor position frame by frame. BeginFrame
 * applies the events, and a press, a release and a run of moves land in separate frames so that
 * polling code can see each one. Frame steps once and sums up button 0 as a letter, which lets a
 * test compare a whole sequence as a string. The state is static, so the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::Vector2;

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // "D" down, "B" held, "U" up, "-" nothing, for button 0 in the next frame.
    static std::string Frame() {
        Input::BeginFrame(1.0f / 60.0f);
        // "?" marks a contradiction: pressed this frame but not held, or released but still held.
        // No expected string contains it, so such a frame fails the comparison.
        if (Input::GetMouseButtonDown(0)) return Input::GetMouseButton(0) ? "D" : "?";
        if (Input::GetMouseButtonUp(0)) return Input::GetMouseButton(0) ? "?" : "U";
        return Input::GetMouseButton(0) ? "B" : "-";
    }
};

TEST_F(MouseTest, ButtonGoesDownForExactlyOneFrameThenHoldsThenComesUp) {
    struct Case {
        const char* name;
        std::vector<char> queued;  // d down, m move, u up, all queued before the first frame
        std::string frames;
    };
    // In "held between" the two moves merge into one frame: D for the press, B for the moves, U
    // for the release, then nothing. Dropped events cost no frame, so in the last row the press
    // still lands in the first frame and the button stays held.
    const Case cases[] = {
        {"press and release", {'d', 'u'}, "DU--"},
        {"held between", {'d', 'm', 'm', 'u'}, "DBU-"},
        {"a second press while held is dropped", {'d', 'd', 'u'}, "DU--"},
        {"a release without a press is dropped", {'u', 'd'}, "DBBB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row can end with the button held, as the last one does, so each starts from a clean
        // state.
        Input::Reset();
        for (char e : c.queued) {
            if (e == 'd') Input::QueueMouseDown(0, Vector2(1, 2));
            if (e == 'm') Input::QueueMouseMove(Vector2(3, 4));
            if (e == 'u') Input::QueueMouseUp(0, Vector2(5, 6));
        }
        std::string seen;
        for (size_t i = 0; i < c.frames.size(); ++i) seen += Frame();
        EXPECT_EQ(seen, c.frames);
    }
}

TEST_F(MouseTest, PositionFollowsTheEventsAndMovesInARowAreOne) {
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
    Input::QueueMouseMove(Vector2(10, 10));
    Input::QueueMouseMove(Vector2(20, 30));
    // The press isn't merged into the moves before it. The first frame stops at (20, 30) with the
    // button up, and the second brings the press together with its own position.
    Input::QueueMouseDown(0, Vector2(25, 35));
    Input::BeginFrame(0.02f);
    EXPECT_EQ(Input::mousePosition(), Vector2(20, 30));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::BeginFrame(0.02f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(25, 35));
}

TEST_F(MouseTest, ATouchIsNoMousePressAndOtherButtonsAreApart) {
    Input::QueueTouchDown(0, Vector2(5, 5));
    // A touch and a press of button 1 share one frame, and neither may show up as button 0.
    Input::QueueMouseDown(1, Vector2(7, 7));
    Input::BeginFrame(0.02f);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // These are the first indices outside the valid range 0 to kMouseButtons - 1, one on each
    // side. The BeginFrame after the loop must also cope with the two bad presses and leave button
    // 1 held.
    for (int bad : {-1, Input::kMouseButtons}) {
        Input::QueueMouseDown(bad, Vector2(1, 1));
        EXPECT_FALSE(Input::GetMouseButtonDown(bad));
        EXPECT_FALSE(Input::GetMouseButton(bad));
        EXPECT_FALSE(Input::GetMouseButtonUp(bad));
    }
    Input::BeginFrame(0.02f);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

}  // namespace
