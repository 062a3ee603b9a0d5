// Touches through the event system: event order, handlers up the parent chain, buttons, the
// pointer-over-UI test and injected presses.

#include "tests/engine/ui/Fixture.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// Fixture for touch tests. Pads write entries such as "Pad.Down" into one shared log, so the order
// of events is checked across objects as well as within one. Buttons count clicks through a
// pointer the test supplies.
class UiEventTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }

    // A trigger on an image at `pos` with `size` (canvas units; pixels are twice that).
    EventTrigger* Pad(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        // The position is relative to the parent, so a pad at (0, 0) inside another starts at that
        // pad's corner.
        auto* trigger = MakeImage(name, parent, pos, size)->gameObject()->AddComponent<EventTrigger>();
        // The recording entries go in first. An entry a test appends later for the same event
        // therefore runs after the event has been logged; one inserted at the front runs before.
        RecordTrigger(trigger, log);
        return trigger;
    }

    // The counter is captured as a pointer, so it must outlive the button's last click. The button
    // starts as a child of the canvas; a test that wants it elsewhere has to move it.
    Button* MakeButton(const std::string& name, Vector2 pos, int* clicks) {
        Image* image = MakeImage(name, canvas->transform(), pos, Vector2(100, 50));
        auto* button = image->gameObject()->AddComponent<Button>();
        button->onClick().AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Down and up are handled in separate frames. At the end of the second the finger is gone, so
    // an exit may follow the click in the log.
    void Tap(Vector2 at, int finger = 0) {
        Input::QueueTouchDown(finger, at);
        Step();
        Input::QueueTouchUp(finger, at);
        Step();
    }

    // Not reset when a test destroys the event system. From then on ask EventSystem::current(),
    // and assign this again before using it.
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
    Log log;
};

// Up comes before the click, and the exit comes last because lifting the finger also ends its
// hovering.
TEST_F(UiEventTest, TapDeliversEnterDownUpClickExit) {
    Pad("Pad", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    Input::QueueTouchDown(0, Vector2(50, 50));
    Step();
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down"}));
    Step(3);  // held still: nothing more
    EXPECT_EQ(log.size(), 2u);
    Input::QueueTouchUp(0, Vector2(50, 50));
    Step();
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down", "Pad.Up", "Pad.Click", "Pad.Exit"}));
}

TEST_F(UiEventTest, DragBeginsPastTheThresholdAndEndsWithoutClickElsewhere) {
    Pad("Pad", canvas->transform(), Vector2(0, 0), Vector2(100, 100));  // 0..200 pixels
    Input::QueueTouchDown(0, Vector2(50, 50));
    Step();
    Input::QueueTouchMove(0, Vector2(55, 55));  // 7 pixels: under the threshold of 10
    Step();
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down"}));
    // 30 pixels from the press, past the threshold: the drag begins and its first step is
    // delivered in the same frame.
    Input::QueueTouchMove(0, Vector2(80, 50));
    Step();
    // The pad hears the exit but goes on receiving drag steps, because a drag belongs to the
    // object it began on and not to the one under the finger.
    Input::QueueTouchMove(0, Vector2(500, 50));  // off the pad
    Step();
    // The finger is not over the pad, so up and end of drag arrive without a click. The exit was
    // already sent, so it is not repeated.
    Input::QueueTouchUp(0, Vector2(500, 50));
    Step();
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down", "Pad.BeginDrag", "Pad.Drag", "Pad.Exit", "Pad.Drag", "Pad.Up",
                        "Pad.EndDrag"}));
}

// The finger travels about 184 pixels, far past the threshold, but ends inside the pad's 0 to 200
// square. Having dragged does not cancel the click, which comes between the up and the end of the
// drag.
TEST_F(UiEventTest, DragReleasedOverThePressedObjectStillClicks) {
    Pad("Pad", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    Input::QueueTouchDown(0, Vector2(20, 20));
    Step();
    Input::QueueTouchMove(0, Vector2(150, 150));
    Step();
    Input::QueueTouchUp(0, Vector2(150, 150));
    Step();
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down", "Pad.BeginDrag", "Pad.Drag", "Pad.Up", "Pad.Click", "Pad.EndDrag",
                        "Pad.Exit"}));
}

TEST_F(UiEventTest, PressesGoToTheNearestHandlerUpTheParentChain) {
    // Group > plain image: the group's trigger takes everything.
    EventTrigger* group = Pad("Group", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    // The leaf covers 0 to 100 pixels, so the tap at (10, 10) hits it first. It has no handler of
    // its own and the events climb to the group.
    MakeImage("Leaf", group->transform(), Vector2(0, 0), Vector2(50, 50));
    Tap(Vector2(10, 10));
    EXPECT_EQ(log, (Log{"Group.Enter", "Group.Down", "Group.Up", "Group.Click", "Group.Exit"}));

    // Outer trigger > button > plain image: the button takes down, up and click. The outer
    // trigger hears the enter, which goes to every object the pointer enters; the exit of the
    // release goes up the chain only to the first handler, the button.
    log.clear();
    Pad("Outer", canvas->transform(), Vector2(300, 0), Vector2(100, 100));
    int clicks = 0;
    Button* button = MakeButton("Button", Vector2(0, 0), &clicks);
    // Passing false keeps the local position, so the button moves from the canvas corner to the
    // outer pad's corner, at pixel (600, 0). The icon then covers 600 to 640, and the tap at (610,
    // 10) lands on it.
    button->transform()->SetParent(GameObject::Find("Canvas/Outer")->transform(), false);
    MakeImage("Icon", button->transform(), Vector2(0, 0), Vector2(20, 20));
    Tap(Vector2(610, 10));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (Log{"Outer.Enter"}));
}

TEST_F(UiEventTest, ButtonsClickOnlyWhenInteractableAndReleasedOverThem) {
    int clicks = 0;
    Button* button = MakeButton("Button", Vector2(0, 0), &clicks);  // 0..200 x 0..100 pixels
    Tap(Vector2(50, 50));
    EXPECT_EQ(clicks, 1);

    // The button's own flag is off: the tap lands on it but the count stays at 1.
    button->SetInteractable(false);
    Tap(Vector2(50, 50));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);

    // A group higher up can switch the button off as well. IsInteractable takes it into account
    // although the button's own flag is still on.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Tap(Vector2(50, 50));
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);

    // Pressed on the button and released away from it: no click, and the pressed state must not
    // stick.
    Input::QueueTouchDown(0, Vector2(50, 50));
    Step();
    EXPECT_TRUE(button->IsPressed());
    Input::QueueTouchMove(0, Vector2(900, 900));
    Step();
    Input::QueueTouchUp(0, Vector2(900, 900));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());

    // The reverse: pressed elsewhere and released over the button. A click needs both ends on it.
    Input::QueueTouchDown(0, Vector2(900, 900));
    Step();
    Input::QueueTouchMove(0, Vector2(50, 50));
    Step();
    Input::QueueTouchUp(0, Vector2(50, 50));
    Step();
    EXPECT_EQ(clicks, 1);

    // The failed gestures left nothing behind, and a point near the far corner of the 200 x 100
    // pixel area still counts.
    Tap(Vector2(150, 80));
    EXPECT_EQ(clicks, 2);
}

// Reads the pointer-over-UI test for every touch that begins, from Update, as the app's input
// manager does.
class OverUiProbe : public Component {
public:
    // Finger id and the answer it got, in the order the touches were met.
    std::vector<std::pair<int, bool>> seen;

protected:
    // Asks in the very frame a touch begins, so the event system must have taken in the press
    // before this runs for the answer to be right.
    void Update() override {
        for (const Touch& t : Input::Touches())
            if (t.phase == TouchPhase::Began)
                seen.emplace_back(t.fingerId, EventSystem::current()->IsPointerOverGameObject(t.fingerId));
    }
};

TEST_F(UiEventTest, PointerOverUiHoldsFromPressToRelease) {
    MakeImage("Panel", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    MakeImage("Decor", canvas->transform(), Vector2(300, 0), Vector2(100, 100))->SetRaycastTarget(false);
    auto* probe = GameObject::Create("Probe")->AddComponent<OverUiProbe>();
    // One frame with no touches, so the probe is already running when the fingers come down.
    Step();

    Input::QueueTouchDown(0, Vector2(50, 50));    // over the panel
    Input::QueueTouchDown(1, Vector2(1500, 50));  // over nothing
    Input::QueueTouchDown(2, Vector2(650, 50));   // over a graphic that takes no presses
    Step();
    EXPECT_EQ(probe->seen, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, false}}));
    // The answer holds in later frames of the same touch, not only in the one where it began.
    Step(2);
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    Input::QueueTouchMove(1, Vector2(50, 50));  // a finger that moves onto the UI is over it
    Step();
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    Input::QueueTouchUp(0, Vector2(50, 50));
    Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    // An id with no touch behind it is simply not over anything.
    EXPECT_FALSE(events->IsPointerOverGameObject(42));
}

TEST_F(UiEventTest, InjectedPressAndReleaseActAtOnce) {
    Pad("Pad", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    BaseInputModule* module = events->currentInputModule();
    ASSERT_NE(module, nullptr);
    // No frame is run between this call and the check: enter and down have to be delivered before
    // it returns.
    module->InjectPress(7, Vector2(40, 40));
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down"}));
    EXPECT_TRUE(events->IsPointerOverGameObject(7));
    Step();  // no touch of that id: frames leave the injected pointer alone
    EXPECT_TRUE(events->IsPointerOverGameObject(7));
    module->InjectRelease(7, Vector2(40, 40));
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down", "Pad.Up", "Pad.Click", "Pad.Exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject(7));

    // A release with no press clicks nothing.
    log.clear();
    module->InjectRelease(8, Vector2(40, 40));
    EXPECT_TRUE(log.empty());
}

// Two ways to be without input: no active event system at all, then an active one whose module is
// switched off.
TEST_F(UiEventTest, WithoutAnEventSystemNothingIsOverTheUi) {
    MakeImage("Panel", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    // Deactivating the object is enough for current() to give null; it need not be destroyed.
    events->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    events->gameObject()->SetActive(true);
    // The event system is there again, but nothing turns touches into pointers, so a finger right
    // on the panel is not reported as over it.
    events->currentInputModule()->SetEnabled(false);
    Input::QueueTouchDown(0, Vector2(50, 50));
    Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    std::string why;
    // A scripted press needs the module too. It returns false and puts the reason in the string.
    EXPECT_FALSE(events->PressNamed("Panel", why));
    EXPECT_NE(why.find("no input module"), std::string::npos) << why;
}

TEST_F(UiEventTest, TriggerEntriesAddedDuringAnEventWaitForTheNext) {
    auto* trigger = MakeImage("Pad", canvas->transform(), Vector2(0, 0), Vector2(100, 100))
                        ->gameObject()
                        ->AddComponent<EventTrigger>();
    EventTrigger::Entry first;
    first.eventID = EventTriggerType::PointerClick;
    // This handler appends to the very list being walked, which can move the entries in memory.
    // The walk must cope with that and must visit only the entries present when the event started.
    first.callback.AddListener([&](BaseEventData& data) {
        log.push_back("first");
        EXPECT_NE(dynamic_cast<PointerEventData*>(&data), nullptr);
        EventTrigger::Entry later;
        later.eventID = EventTriggerType::PointerClick;
        later.callback.AddListener([&](BaseEventData&) { log.push_back("later"); });
        trigger->triggers().push_back(std::move(later));
    });
    trigger->triggers().push_back(std::move(first));
    Tap(Vector2(50, 50));
    EXPECT_EQ(log, (Log{"first"}));
    // The second tap runs "first" and the one "later" added by the first tap. It also appends
    // another "later", which would be heard from a third tap on, so the log holds three entries
    // and not four.
    Tap(Vector2(50, 50));
    EXPECT_EQ(log, (Log{"first", "first", "later"}));
}

TEST_F(UiEventTest, EnteringAnObjectThatTakesTheEventSystemDownEndsTheFrame) {
    Pad("From", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    EventTrigger* to = Pad("To", canvas->transform(), Vector2(300, 0), Vector2(100, 100));
    EventTrigger::Entry entry;
    entry.eventID = EventTriggerType::PointerEnter;
    // The event system is destroyed while its own module is still in the middle of handling the
    // frame, so the module must notice this after the callback and stop.
    entry.callback.AddListener([this](BaseEventData&) { Object::DestroyImmediate(events->gameObject()); });
    // Appended behind the recording entries, so "To.Enter" is logged before everything goes down.
    to->triggers().push_back(std::move(entry));

    // Moving onto "To" while dragging "From": no drag step after the module is gone.
    Input::QueueTouchDown(0, Vector2(50, 50));
    Step();
    // A move of 600 pixels is well past the drag threshold, so a begin of drag on "From" would
    // follow the enter if the frame went on.
    Input::QueueTouchMove(0, Vector2(650, 50));
    Step();
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_EQ(log, (Log{"From.Enter", "From.Down", "From.Exit", "To.Enter"}));
    // With no event system left, the release reaches nobody and the log stays at four entries.
    Input::QueueTouchUp(0, Vector2(650, 50));
    Step();
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(UiEventTest, HandlersMayDestroyWhatTheyAreCalledOn) {
    int clicks = 0;
    Button* button = MakeButton("Button", Vector2(0, 0), &clicks);
    // A Ref tests false once its object is destroyed, which a plain pointer could not tell.
    Ref<GameObject> buttonObject(button->gameObject());
    // Runs after the counting listener, so the click is counted before the button disappears
    // beneath the call.
    button->onClick().AddListener([&] { Object::DestroyImmediate(buttonObject.Get()); });
    Tap(Vector2(50, 50));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(buttonObject);

    // Objects that vanish on their own enter or down: the press goes on without them.
    for (EventTriggerType type : {EventTriggerType::PointerEnter, EventTriggerType::PointerDown}) {
        // The outer pad covers x 1200 to 1400 and the inner one 1200 to 1300, so the tap at (1210,
        // 10) is over both.
        EventTrigger* outer = Pad("Outer", canvas->transform(), Vector2(600, 0), Vector2(100, 100));
        EventTrigger* inner = Pad("Inner", outer->transform(), Vector2(0, 0), Vector2(50, 50));
        Ref<GameObject> innerObject(inner->gameObject());
        EventTrigger::Entry vanish;
        vanish.eventID = type;
        vanish.callback.AddListener([innerObject](BaseEventData&) { Object::DestroyImmediate(innerObject.Get()); });
        // Put in front of the recording entries, so the inner pad is gone before it can log that
        // event. If it vanishes on enter, the first entry is "Outer.Enter"; if on down, its own
        // enter was logged earlier and comes first.
        inner->triggers().insert(inner->triggers().begin(), std::move(vanish));
        log.clear();
        Tap(Vector2(1210, 10));
        EXPECT_FALSE(innerObject);
        EXPECT_EQ(log.front(), type == EventTriggerType::PointerEnter ? "Outer.Enter" : "Inner.Enter");
        // The next round builds its pads in the same place under the same names, so this pair has
        // to go first.
        Object::DestroyImmediate(outer->gameObject());
    }

    // A press that takes the event system down with it.
    log.clear();
    EventTrigger* pad = Pad("Pad", canvas->transform(), Vector2(300, 0), Vector2(100, 100));
    EventTrigger::Entry entry;
    entry.eventID = EventTriggerType::PointerDown;
    entry.callback.AddListener([this](BaseEventData&) { Object::DestroyImmediate(events->gameObject()); });
    // Behind the recording entries again, so "Pad.Down" is still logged before the event system
    // goes.
    pad->triggers().push_back(std::move(entry));
    Input::QueueTouchDown(0, Vector2(650, 50));
    Step();
    EXPECT_EQ(EventSystem::current(), nullptr);
    Input::QueueTouchUp(0, Vector2(650, 50));
    Step();
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down"}));  // nothing after the down

    // The same through a scripted press.
    events = MakeEventSystem();
    log.clear();
    std::string why;
    // The pad kept its destroying entry, so the new event system goes down in the middle of this
    // press too. The call still reports success, though no up or click follows the down.
    EXPECT_TRUE(events->PressNamed("Pad", why)) << why;
    EXPECT_EQ(log, (Log{"Pad.Enter", "Pad.Down"}));
    EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
}  // namespace uitest
