/*
 * Checks the path of a single finger from press to release: down, updates, drag, tap or swipe, and
 * up. The tests queue touches frame by frame and compare the recorder's text, which fixes the
 * order of events as well as their positions. One finger at a time is active and sends events;
 * others may stay in the pointer table without sending. The tests also cover what leaves a finger
 * silent: starting over the UI, a missing event system, a cleared mask bit or a manager that is
 * switched off or not started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/input/InputManagerTestKit.h"

using namespace input_test;

namespace {

class InputOneFingerTest : public InputFixture {};

TEST_F(InputOneFingerTest, QuickTouchSendsDownTapUp) {
    Down(0, 100, 100);
    Up(0, 100, 100);
    // The tap is sent before the up. After the release the pointer is removed and the active
    // finger is back to -1.
    EXPECT_EQ(rec.Events, (Strings{"Down 100,100", "Tap 100,100", "Up 100,100"}));
    EXPECT_EQ(input->PointerCount(), 0);
    EXPECT_EQ(input->ActiveTouchId, -1);
}

// Release after `frames` frames at `dx` pixels right of the press (no move in between).
TEST_F(InputOneFingerTest, TapAndSwipeBoundariesAreStrict) {
    struct Case {
        const char* name;
        float dx;
        int frames;
        bool tap;
        bool swipe;
    };
    // Both limits are strict. For taps, 9 pixels count and 10 do not; for swipes, 51 pixels count
    // and 50 do not. The times work the same way: a release exactly at the limit is too late.
    const std::vector<Case> cases = {
        {"at the press", 0, 1, true, false},
        {"just inside the tap tolerance", 9, 1, true, false},
        {"exactly the tap tolerance", 10, 1, false, false},
        {"one frame under the tap time", 0, kTapFrames - 1, true, false},
        {"exactly the tap time", 0, kTapFrames, false, false},
        {"exactly the swipe distance", 50, 1, false, false},
        {"past the swipe distance", 51, 1, false, true},
        {"one frame under the swipe time", 51, kSwipeFrames - 1, false, true},
        {"exactly the swipe time", 51, kSwipeFrames, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.Clear();
        Down(0, 100, 100);
        // The release takes a frame of its own, so c.frames - 1 idle frames put it exactly
        // c.frames frames after the press.
        Frames(c.frames - 1);
        Up(0, 100 + c.dx, 100);
        EXPECT_EQ(rec.Only({"Tap"}).size(), c.tap ? 1u : 0u);
        EXPECT_EQ(rec.Only({"Swipe"}).size(), c.swipe ? 1u : 0u);
        // The Up comes last in each case, whether or not a tap or swipe went before it.
        EXPECT_EQ(rec.Events.back(), "Up " + Num(100 + c.dx) + ",100");
    }
}

TEST_F(InputOneFingerTest, SwipeCarriesStartEndAndDuration) {
    Down(0, 100, 100);
    Frames(2);
    Up(0, 100, 300);
    // Two idle frames and the release frame make three frames from press to release.
    EXPECT_EQ(rec.Only({"Swipe"}), (Strings{"Swipe 100,100>100,300 t" + Num(3 * kFrame)}));
}

TEST_F(InputOneFingerTest, DragStartsOnlyPastTheThresholdWithTheStartPosition) {
    Down(0, 100, 100);
    Move(0, 120, 100);  // exactly the threshold
    EXPECT_EQ(rec.Events, (Strings{"Down 100,100", "Update 120,100"}));

    rec.Clear();
    Move(0, 121, 100);
    // DragStart carries the press position, not the 121 at which the limit was passed.
    EXPECT_EQ(rec.Events, (Strings{"DragStart 100,100", "Update 121,100"}));  // no drag update yet

    rec.Clear();
    Move(0, 131, 105);
    Up(0, 131, 105);
    // The delta is taken from the previous frame: 131 - 121 = 10 and 105 - 100 = 5. The release at
    // the same spot adds no further drag update.
    EXPECT_EQ(rec.Events, (Strings{"DragUpdate 131,105 d10,5", "Update 131,105", "DragEnd 131,105", "Up 131,105"}));
}

TEST_F(InputOneFingerTest, ShortMoveWithinTapToleranceSendsDragStartTapSwipeDragEndUpInThatOrder) {
    // A move of 25 lies under the tap tolerance of 30 and over both the swipe distance of 22 and
    // the drag threshold of 20, so one release sends all of them and shows their order.
    input->TapDistanceTolerance = 30;
    input->SwipeDistDelta = 22;
    Down(0, 100, 100);
    Move(0, 125, 100);
    Up(0, 125, 100);
    EXPECT_EQ(rec.Events, (Strings{"Down 100,100", "DragStart 100,100", "Update 125,100", "Tap 125,100",
                                   "Swipe 100,100>125,100 t" + Num(2 * kFrame), "DragEnd 125,100", "Up 125,100"}));
}

TEST_F(InputOneFingerTest, StationaryFingerUpdatesOnlyWhenAsked) {
    for (bool stationary : {true, false}) {
        SCOPED_TRACE(stationary ? "UpdateWhenStationary on" : "off");
        input->UpdateWhenStationary = stationary;
        Down(0, 100, 100);
        Move(0, 150, 100);
        rec.Clear();
        Frames(2);
        // Two frames at rest give two pairs of events with a zero delta, or nothing at all.
        const Strings expected =
            stationary ? Strings{"DragUpdate 150,100 d0,0", "Update 150,100", "DragUpdate 150,100 d0,0", "Update 150,100"}
                       : Strings{};
        EXPECT_EQ(rec.Events, expected);
        Up(0, 150, 100);
    }
}

TEST_F(InputOneFingerTest, SecondFingerTakesOverAndTheFirstIsCancelled) {
    Down(0, 100, 100);
    Move(0, 160, 100);  // dragging; a normal end now would swipe
    rec.Clear();
    Down(1, 500, 500);
    // The 60 pixels would be enough for a swipe, but a takeover sends only the drag end and the
    // up, and the new finger's Down comes after them.
    EXPECT_EQ(rec.Events, (Strings{"DragEnd 160,100", "Up 160,100", "Down 500,500"}));
    EXPECT_EQ(input->ActiveTouchId, 1);
    EXPECT_EQ(input->PointerCount(), 2);

    rec.Clear();
    Move(0, 200, 100);
    Up(0, 200, 100);
    // Gestures is read instead of Events because finger 1 is resting and keeps sending updates in
    // these frames.
    EXPECT_EQ(rec.Gestures(), Strings{});  // only removed
    EXPECT_EQ(input->PointerCount(), 1);
    EXPECT_EQ(input->ActiveTouchId, 1);

    rec.Clear();
    Move(1, 510, 500);
    // Just one Update, and it is finger 1's. Its 10 pixels are under the drag threshold.
    EXPECT_EQ(rec.Events, (Strings{"Update 510,500"}));
}

TEST_F(InputOneFingerTest, TouchBeginningOverUiSendsNothingAndTakesNothingOver) {
    Down(0, 100, 100);
    rec.Clear();
    Down(1, 1900, 900);  // on the UI panel
    EXPECT_EQ(input->PointerCount(), 2);
    EXPECT_EQ(input->ActiveTouchId, 0);
    Move(1, 1000, 500);  // leaves the panel: still the UI's
    Up(1, 1000, 500);
    EXPECT_EQ(input->PointerCount(), 1);
    Move(0, 105, 100);
    // Four frames were stepped, and finger 0 sent one update in each: three at rest while finger 1
    // came, moved and left, then its own move to 105.
    EXPECT_EQ(rec.Events, (Strings{"Update 100,100", "Update 100,100", "Update 100,100", "Update 105,100"}));
}

TEST_F(InputOneFingerTest, WithoutEventSystemNoTouchBecomesActive) {
    engine::Object::Destroy(eventSystem);
    // The frame lets the event system go away; the assertion makes sure of it before any touch is
    // sent.
    Frames(1);
    ASSERT_EQ(engine::EventSystem::current(), nullptr);
    Down(0, 100, 100);
    Move(0, 200, 100);
    Up(0, 200, 100);
    EXPECT_EQ(rec.Events, Strings{});
    EXPECT_EQ(input->ActiveTouchId, -1);
}

TEST_F(InputOneFingerTest, ClearedMaskBitSilencesOnlyItsKindAndTheGestureStillAdvances) {
    input->SetActiveTouchTypes(TouchTypes::ALL & ~TouchTypes::DRAG);
    Down(0, 100, 100);
    Move(0, 130, 100);  // starts dragging unseen
    // The pointer went into its drag while the event was masked. With the mask full again, the
    // listener gets a DragUpdate and a DragEnd without ever having had a DragStart.
    input->SetActiveTouchTypes(TouchTypes::ALL);
    Move(0, 140, 100);
    Up(0, 140, 100);
    EXPECT_EQ(rec.Gestures(), (Strings{"Down 100,100", "DragUpdate 140,100 d10,0", "DragEnd 140,100", "Up 140,100"}));

    rec.Clear();
    input->SetActiveTouchTypes(TouchTypes::TAP | TouchTypes::UP);
    Down(0, 100, 100);
    Up(0, 100, 100);
    EXPECT_EQ(rec.Events, (Strings{"Tap 100,100", "Up 100,100"}));
}

TEST_F(InputOneFingerTest, NothingIsReadWhileSwitchedOffOrNotActive) {
    input->Active = false;
    Down(0, 100, 100);
    Up(0, 100, 100);
    EXPECT_EQ(rec.Events, Strings{});
    EXPECT_EQ(input->TouchCount(), 0);

    // A manager that has not been through start-up reads nothing either.
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<InputManager>();
    // Active is set on purpose, so that the missing start-up is the only thing left to keep this
    // manager silent.
    fresh->Active = true;
    Recorder other;
    other.Listen(*fresh);
    Down(0, 100, 100);
    Up(0, 100, 100);
    EXPECT_EQ(other.Events, Strings{});
    EXPECT_EQ(fresh->PointerCount(), 0);
}

// A cancelled touch ends nothing: its pointer waits, still down and dragging, until the same
// finger id begins again and takes it over with its old start and touch time.
TEST_F(InputOneFingerTest, CancelledTouchKeepsItsPointerUntilTheFingerIdBeginsAgain) {
    Down(0, 100, 100);
    Move(0, 130, 100);
    rec.Clear();
    engine::Input::QueueTouchCancel(0, engine::Vector2(130, 100));
    eng->Step();
    EXPECT_EQ(rec.Events, Strings{});
    EXPECT_EQ(input->PointerCount(), 1);
    EXPECT_EQ(input->ActiveTouchId, 0);

    Down(0, 500, 500);
    EXPECT_EQ(input->PointerCount(), 1);
    Up(0, 500, 500);
    // The new touch first ends the old pointer at the new position. The pointer keeps its old
    // start, so the release swipes from (100, 100), timed over four frames: move, cancel, second
    // press, release. It is also still dragging, hence the second DragEnd.
    EXPECT_EQ(rec.Events, (Strings{"DragEnd 500,500", "Up 500,500", "Down 500,500",
                                   "Swipe 100,100>500,500 t" + Num(4 * kFrame), "DragEnd 500,500", "Up 500,500"}));
    EXPECT_EQ(input->PointerCount(), 0);
}

TEST_F(InputOneFingerTest, FrameWithoutTouchesKeepsTheLastTouchCount) {
    Down(0, 100, 100);
    Down(1, 300, 100);
    EXPECT_EQ(input->TouchCount(), 2);
    Up(0, 100, 100);
    Up(1, 300, 100);
    Frames(1);  // no touch at all
    // A lifted finger still counts in the frame of its lift, so the frame of the last Up had one
    // touch. The empty frame after it does not reset the number to 0.
    EXPECT_EQ(input->TouchCount(), 1);
}

}  // namespace
