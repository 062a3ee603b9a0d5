/*
 * Checks how the input manager behaves with multi-touch on: two fingers make a pinch and a rotate
 * gesture instead of two pointers. When a second finger lands, pointers already tracked are ended
 * and the pointer table is emptied before the start events go out. Later frames send updates when
 * the span between the first two touches changes enough in length or direction, and lifting one
 * finger ends both gestures. Tests read the events from the recorder as text, so both order and
 * positions count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/core/input/InputManagerTestKit.h"

using namespace input_test;

namespace {

class InputMultiTouchTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Multi-touch is switched on after the base set-up, which creates the input manager used
        // here.
        input->SetMultiTouchActive(true);
    }

    // Both fingers land in one frame: finger 0 at (1000, 500), finger 1 at (1100, 500).
    void LandTwo() {
        // Both touches are queued before the single step, so neither finger is ever seen alone and
        // no Down is sent for the first.
        engine::Input::QueueTouchDown(0, engine::Vector2(1000, 500));
        engine::Input::QueueTouchDown(1, engine::Vector2(1100, 500));
        eng->Step();
    }
};

TEST_F(InputMultiTouchTest, TwoFingersLandingSendPinchStartThenRotateStart) {
    LandTwo();
    EXPECT_EQ(rec.Events, (Strings{"PinchStart 1000,500|1100,500", "RotateStart 1000,500|1100,500"}));
    EXPECT_EQ(input->PointerCount(), 0);
}

TEST_F(InputMultiTouchTest, RunningDragEndsBeforeTheTwoFingerGestureStarts) {
    Down(0, 100, 100);
    // A move of 50 pixels turns the touch into a drag, which is why the second finger brings a
    // DragEnd as well as an Up.
    Move(0, 150, 100);
    rec.Clear();
    Down(1, 300, 100);
    EXPECT_EQ(rec.Events, (Strings{"DragEnd 150,100", "Up 150,100", "PinchStart 150,100|300,100",
                                   "RotateStart 150,100|300,100"}));
    EXPECT_EQ(input->PointerCount(), 0);
}

TEST_F(InputMultiTouchTest, SecondFingerEndsAFingerThatBeganOverTheUi) {
    Down(0, 1900, 900);  // on the UI panel: silent
    EXPECT_EQ(rec.Events, Strings{});
    Down(1, 500, 500);
    // The Up goes out although this finger never sent a Down, so a listener must not count on the
    // two coming in pairs.
    EXPECT_EQ(rec.Events, (Strings{"Up 1900,900", "PinchStart 1900,900|500,500", "RotateStart 1900,900|500,500"}));
}

TEST_F(InputMultiTouchTest, SecondFingerEndsAPointerAlreadyCancelledOnce) {
    input->SetMultiTouchActive(false);
    Down(0, 100, 100);
    Move(0, 150, 100);
    Down(1, 500, 500);  // takes over: finger 0 sends drag end and up but stays tracked
    Up(1, 500, 500);
    // Finger 0 still rests at (150, 100) and is still tracked as dragging. The next finger
    // therefore ends it a second time, with the same DragEnd and Up it sent when finger 1 took
    // over.
    input->SetMultiTouchActive(true);
    rec.Clear();
    Down(2, 700, 700);
    EXPECT_EQ(rec.Events, (Strings{"DragEnd 150,100", "Up 150,100", "PinchStart 150,100|700,700",
                                   "RotateStart 150,100|700,700"}));
}

// Two resting fingers seen with multi-touch newly on end their pointers, but no gesture has
// started, so their moves make no pinch or rotate updates.
TEST_F(InputMultiTouchTest, SwitchingOnOverRestingFingersStartsNoGesture) {
    input->SetMultiTouchActive(false);
    Down(0, 100, 100);
    Down(1, 500, 500);
    input->SetMultiTouchActive(true);
    rec.Clear();
    Frames(1);
    EXPECT_EQ(rec.Events, (Strings{"Up 100,100", "Up 500,500"}));
    rec.Clear();
    // The pointers are gone and no gesture is running, so this long move and both lifts stay
    // silent.
    Move(1, 800, 900);
    engine::Input::QueueTouchUp(0, engine::Vector2(100, 100));
    engine::Input::QueueTouchUp(1, engine::Vector2(800, 900));
    eng->Step();
    EXPECT_EQ(rec.Events, Strings{});
    // With both fingers lifted, a new landing starts a gesture as usual; the silent spell leaves
    // nothing behind.
    LandTwo();
    EXPECT_EQ(rec.Events, (Strings{"PinchStart 1000,500|1100,500", "RotateStart 1000,500|1100,500"}));
}

TEST_F(InputMultiTouchTest, OnlyTheFirstTwoListedTouchesCount) {
    LandTwo();
    Down(2, 1500, 500);
    // The third finger's move of 100 pixels is far over the pinch limit, but it is not one of the
    // first two touches and adds no event.
    Move(2, 1600, 500);
    EXPECT_EQ(rec.Events, (Strings{"PinchStart 1000,500|1100,500", "RotateStart 1000,500|1100,500"}));
    // The span grows from 100 to 200 along the same line, so the last event is a pinch update and
    // not a rotate update.
    Move(1, 1200, 500);
    EXPECT_EQ(rec.Events.back(), "PinchUpdate 1000,500|1200,500");
}

// Finger 1 lifts at (1150, 500) while finger 0 moves to `x0` or rests.
TEST_F(InputMultiTouchTest, LiftingOneFingerEndsTheGestureAtTheLastUpdate) {
    struct Case {
        const char* name;
        bool updateWhenStationary;
        bool moveFirst;
        Strings liftFrame;
        Strings nextFrame;
    };
    // With stationary updates on, the lift frame still sends a pinch update and the end events
    // follow one frame later. With them off and the other finger at rest, the end events come in
    // the lift frame itself, at the lifted finger's last position of 1150.
    const std::vector<Case> cases = {
        {"other finger moves", true, true, {"PinchUpdate 990,500|1150,500"},
         {"PinchEnd 990,500|1150,500", "RotateEnd 990,500|1150,500"}},
        {"other finger rests", true, false, {"PinchUpdate 1000,500|1150,500"},
         {"PinchEnd 1000,500|1150,500", "RotateEnd 1000,500|1150,500"}},
        {"other finger rests, no stationary updates", false, false,
         {"PinchEnd 1000,500|1150,500", "RotateEnd 1000,500|1150,500"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->UpdateWhenStationary = c.updateWhenStationary;
        LandTwo();
        rec.Clear();
        engine::Input::QueueTouchUp(1, engine::Vector2(1150, 500));
        if (c.moveFirst) engine::Input::QueueTouchMove(0, engine::Vector2(990, 500));
        eng->Step();
        EXPECT_EQ(rec.Events, c.liftFrame);
        rec.Clear();
        Frames(1);
        EXPECT_EQ(rec.Events, c.nextFrame);

        // The remaining finger is silent until it is lifted and put down again.
        rec.Clear();
        Move(0, 900, 500);
        Up(0, 900, 500);
        EXPECT_EQ(rec.Events, Strings{});
        Down(0, 800, 500);
        EXPECT_EQ(rec.Events, (Strings{"Down 800,500"}));
        // Leaves no finger down, so the next case starts from an empty screen.
        Up(0, 800, 500);
    }
}

TEST_F(InputMultiTouchTest, PinchUpdatesOnlyWhenOneFrameChangesTheSpanByMoreThanTheThreshold) {
    for (float step : {4.0f, 5.0f, 6.0f}) {
        SCOPED_TRACE(step);
        LandTwo();
        rec.Clear();
        // The change is measured from frame to frame, not from the start. Three moves of 4 widen
        // the span by 12 in all and still send nothing, while three moves of 6 send three updates.
        // Exactly 5 is not enough.
        for (int i = 1; i <= 3; ++i) Move(1, 1100 + step * static_cast<float>(i), 500);
        EXPECT_EQ(rec.Only({"PinchUpdate"}).size(), step > 5.0f ? 3u : 0u);
        EXPECT_EQ(rec.Only({"RotateUpdate"}).size(), 0u);
        engine::Input::QueueTouchUp(0, engine::Vector2(1000, 500));
        engine::Input::QueueTouchUp(1, engine::Vector2(1100 + step * 3, 500));
        eng->Step();
    }
}

TEST_F(InputMultiTouchTest, RotateUpdatesOnlyWhenOneFrameTurnsTheSpanByMoreThanTheThreshold) {
    for (float stepDegrees : {5.0f, 15.0f}) {
        SCOPED_TRACE(stepDegrees);
        LandTwo();
        rec.Clear();
        for (int i = 1; i <= 3; ++i) {
            // Degrees to radians. Finger 1 runs on a circle of radius 100 around finger 0, so the
            // span keeps its length and no pinch update may appear.
            const float angle = stepDegrees * static_cast<float>(i) * 3.14159265f / 180.0f;
            Move(1, 1000 + 100 * std::cos(angle), 500 + 100 * std::sin(angle));
        }
        // Three turns of 5 degrees add up to 15 but send nothing, because here too a frame is
        // compared with the one before it.
        EXPECT_EQ(rec.Only({"RotateUpdate"}).size(), stepDegrees > 10.0f ? 3u : 0u);
        EXPECT_EQ(rec.Only({"PinchUpdate"}).size(), 0u);
        engine::Input::QueueTouchUp(0, engine::Vector2(1000, 500));
        engine::Input::QueueTouchUp(1, engine::Vector2(1000, 600));
        eng->Step();
    }
}

// Updates go out in the opposite order to the start events, where pinch comes first.
TEST_F(InputMultiTouchTest, RotateIsSentBeforePinchInOneFrame) {
    LandTwo();
    rec.Clear();
    Move(1, 1000, 700);  // a quarter turn and twice the span
    EXPECT_EQ(rec.Events, (Strings{"RotateUpdate 1000,500|1000,700", "PinchUpdate 1000,500|1000,700"}));
}

}  // namespace

namespace {

// The finger that was active when the table was emptied must not be ended again when it next
// goes down on its own.
TEST_F(InputMultiTouchTest, FingerPutDownAfterAGestureThatTookItOverSendsOnlyDown) {
    Down(0, 100, 100);
    Move(0, 150, 100);
    Down(1, 300, 100);
    // The gesture has to reset the active finger too, not only empty the table. A leftover 0 would
    // make the next touch of finger 0 look like one still to be ended.
    EXPECT_EQ(input->ActiveTouchId, -1);
    engine::Input::QueueTouchUp(0, engine::Vector2(150, 100));
    engine::Input::QueueTouchUp(1, engine::Vector2(300, 100));
    eng->Step();
    rec.Clear();
    Down(0, 700, 400);
    EXPECT_EQ(rec.Events, (Strings{"Down 700,400"}));
    Up(0, 700, 400);
    // The new touch also ends normally: it rests for less than the tap time and gives a tap.
    EXPECT_EQ(rec.Gestures(), (Strings{"Down 700,400", "Tap 700,400", "Up 700,400"}));
}

}  // namespace
