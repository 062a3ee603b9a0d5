/*
 * Checks the parts of the input manager around the gestures: the listener lists, direct and
 * injected events, the gesture log and what a start-up run resets. Handlers are compared by object
 * and method together, and a delivery works on the list as it was when the event began. Events
 * raised by calling the manager directly still go through the type mask. Most tests read results
 * from the fixture's recorder, while the handler tests use small objects that write their names in
 * call order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/core/input/InputManagerTestKit.h"

using namespace input_test;

namespace {

class InputManagerTest : public InputFixture {};

// Tap handlers that write their name; one of them changes the list while it is called.
struct Named {
    std::string Name;
    // Not owned and not checked for null, so it must be set before either handler runs.
    std::vector<std::string>* Out = nullptr;
    InputManager* Input = nullptr;
    Named* ToAdd = nullptr;
    bool RemoveSelf = false;

    // Writes the name first and then edits the list that is being delivered. Both requests are
    // cleared afterwards, so the edits happen only on the first call.
    void OnTap(const Vector3&) {
        Out->push_back(Name);
        if (RemoveSelf) Input->RemoveTapListener(InputPosition(this, &Named::OnTap));
        if (ToAdd != nullptr) Input->AddTapListener(InputPosition(ToAdd, &Named::OnTap));
        RemoveSelf = false;
        ToAdd = nullptr;
    }
    // A second method on the same object, used to show that a handler is matched by its method and
    // not by its object alone.
    void Other(const Vector3&) { Out->push_back(Name + ".Other"); }
};

TEST_F(InputManagerTest, HandlersRunInOrderOfAddingAndRemoveTakesTheLastEqualEntry) {
    std::vector<std::string> out;
    Named a{"A", &out}, b{"B", &out};
    input->RemoveTapListener(InputPosition(&a, &Named::OnTap));  // missing: accepted
    input->AddTapListener(InputPosition(&a, &Named::OnTap));
    input->AddTapListener(InputPosition(&b, &Named::OnTap));
    input->AddTapListener(InputPosition(&a, &Named::OnTap));
    input->AddTapListener(InputPosition(&a, &Named::Other));
    input->OnTap(Vector3(1, 2));
    EXPECT_EQ(out, (std::vector<std::string>{"A", "B", "A", "A.Other"}));

    out.clear();
    input->RemoveTapListener(InputPosition(&a, &Named::OnTap));  // the later A
    input->OnTap(Vector3(1, 2));
    // Taking out the first A instead would have left B, A, A.Other.
    EXPECT_EQ(out, (std::vector<std::string>{"A", "B", "A.Other"}));

    out.clear();
    input->RemoveTapListener(InputPosition(&b, &Named::Other));  // same object, other method: missing
    input->RemoveTapListener(InputPosition(&a, &Named::OnTap));
    input->OnTap(Vector3(1, 2));
    EXPECT_EQ(out, (std::vector<std::string>{"B", "A.Other"}));
}

TEST_F(InputManagerTest, ChangesDuringADeliveryTakeEffectFromTheNextEvent) {
    std::vector<std::string> out;
    Named late{"Late", &out};
    // On its first call A removes itself and adds Late.
    Named a{"A", &out, input, &late, true};
    Named b{"B", &out};
    input->AddTapListener(InputPosition(&a, &Named::OnTap));
    input->AddTapListener(InputPosition(&b, &Named::OnTap));
    input->OnTap(Vector3());
    // B is not skipped although A has just left the list in front of it, and Late is not called
    // yet.
    EXPECT_EQ(out, (std::vector<std::string>{"A", "B"}));
    out.clear();
    input->OnTap(Vector3());
    EXPECT_EQ(out, (std::vector<std::string>{"B", "Late"}));
}

TEST_F(InputManagerTest, InterfaceListenerAddedTwiceHearsEveryEventTwice) {
    Recorder twice;
    input->AddDragListener(&twice);
    input->AddDragListener(&twice);
    input->AddSwipeListener(&twice);
    input->AddSwipeListener(&twice);
    Down(0, 100, 100);
    Move(0, 200, 100);
    Up(0, 200, 100);
    // The release sends the swipe before the drag end. Down, move and release span two frames of
    // 1/64, which gives t0.03125. There is no Down or Up here because this recorder listens only
    // for drags and swipes.
    EXPECT_EQ(twice.Events, (Strings{"DragStart 100,100", "DragStart 100,100", "Swipe 100,100>200,100 t0.03125",
                                     "Swipe 100,100>200,100 t0.03125", "DragEnd 200,100", "DragEnd 200,100"}));

    twice.Clear();
    input->RemoveDragListener(&twice);
    input->RemoveSwipeListener(&twice);
    input->RemoveSwipeListener(&twice);
    input->RemoveSwipeListener(&twice);  // none left: accepted
    Down(0, 100, 100);
    Move(0, 200, 100);
    Up(0, 200, 100);
    // One removal took away one of the two drag entries, so drag events now arrive once. Both
    // swipe entries are gone.
    EXPECT_EQ(twice.Events, (Strings{"DragStart 100,100", "DragEnd 200,100"}));
}

TEST_F(InputManagerTest, DoubleTapsReachHandlersOnlyByDirectCall) {
    for (int i = 0; i < 2; ++i) {
        Down(0, 100, 100);
        Up(0, 100, 100);
    }
    EXPECT_EQ(rec.Only({"Tap"}).size(), 2u);
    EXPECT_EQ(rec.Only({"DoubleTap"}).size(), 0u);
    input->OnDoubleTap(Vector3(5, 6));
    EXPECT_EQ(rec.Events.back(), "DoubleTap 5,6");
    rec.Clear();
    // The mask holds for direct calls too: with its bit cleared, the same call reaches no handler.
    input->SetActiveTouchTypes(TouchTypes::ALL & ~TouchTypes::DOUBLETAP);
    input->OnDoubleTap(Vector3(5, 6));
    EXPECT_EQ(rec.Events, Strings{});
}

TEST_F(InputManagerTest, InjectedPointerPressesAndReleasesOutsideThePointerTable) {
    input->FakeSingleInputStart(Vector3(300, 300), 5);
    Frames(2);
    input->FakeSingleInputEnd(Vector3(305, 300), 5);
    input->FakeSingleInputEnd(Vector3(305, 300), 5);  // no longer down: nothing
    // The release is 5 pixels from the press and soon after it, so it also gives a tap. The two
    // frames in between send no Update, unlike a real resting finger.
    EXPECT_EQ(rec.Events, (Strings{"Down 300,300", "Tap 305,300", "Up 305,300"}));
    EXPECT_EQ(input->PointerCount(), 0);

    // A pointer id held over the UI, or no event system at all, injects nothing.
    rec.Clear();
    // Finger 7 is really down on the UI panel, so injecting with the same id is refused.
    Down(7, 1900, 900);
    input->FakeSingleInputStart(Vector3(300, 300), 7);
    input->FakeSingleInputEnd(Vector3(300, 300), 7);
    engine::Object::Destroy(eventSystem);
    Frames(1);
    input->FakeSingleInputStart(Vector3(300, 300), 5);
    input->FakeSingleInputEnd(Vector3(300, 300), 5);
    EXPECT_EQ(rec.Events, Strings{});
}

TEST_F(InputManagerTest, GestureLoggingWritesOneLinePerDeliveredEvent) {
    engine::LogCapture log;
    Down(0, 100, 200);  // not logged while off
    InputManager::SetGestureLogging(true);
    // Without this the log would also get update lines. An event that the mask holds back is not
    // logged.
    input->SetActiveTouchTypes(TouchTypes::ALL & ~TouchTypes::UPDATE);
    Up(0, 100, 200);
    input->SetMultiTouchActive(true);
    engine::Input::QueueTouchDown(2, engine::Vector2(10, 20));
    engine::Input::QueueTouchDown(3, engine::Vector2(30, 40));
    eng->Step();
    input->OnTap(Vector3(1, 2));
    Strings lines;
    for (const std::string& text : log.Texts())
        if (text.rfind("[Input]", 0) == 0) lines.push_back(text);
    // The direct OnTap call has no finger behind it, so its line names none.
    EXPECT_EQ(lines, (Strings{"[Input] Tap finger 0 at (100.0, 200.0)", "[Input] Up finger 0 at (100.0, 200.0)",
                                    "[Input] PinchStart fingers 2 and 3 at (10.0, 20.0) and (30.0, 40.0)",
                                    "[Input] RotateStart fingers 2 and 3 at (10.0, 20.0) and (30.0, 40.0)",
                                    "[Input] Tap at (1.0, 2.0)"}));
}

TEST_F(InputManagerTest, InitializeClearsTheActiveFingerAndRestoresTheFullMask) {
    input->SetActiveTouchTypes(TouchTypes::NONE);
    input->ActiveTouchId = 4;
    input->StartRoutine(input->BaseInitialize());
    EXPECT_EQ(input->InitState(), InitState::Initializing);
    // The first part of the routine runs inside StartRoutine: the finger is reset before any frame
    // is stepped, and the state becomes Initialized one frame later.
    EXPECT_EQ(input->ActiveTouchId, -1);
    eng->Step();
    EXPECT_EQ(input->InitState(), InitState::Initialized);
    // With the mask still at NONE this tap would reach nobody.
    input->OnTap(Vector3(1, 1));
    EXPECT_EQ(rec.Events, (Strings{"Tap 1,1"}));
}

}  // namespace
