// Injected UI presses and releases of a finger that is down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/CustomInputModule.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/Fixture.h"

namespace {

using FakeTouchType = CustomInputModule::FakeTouchType;

// Sets up one pad that writes its UI events to a list, then mixes real touches of finger 0 with
// injected presses and releases. The order of the events shows what the module believes about the
// finger at each point.
class FakePointerTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("EventSystem");
        go->AddComponent<engine::EventSystem>();
        module = go->AddComponent<CustomInputModule>();
        engine::Canvas* canvas = MakeCanvas("Canvas");
        engine::Image* pad = MakeImage("Pad", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(500, 250));
        uitest::RecordTrigger(pad->gameObject()->AddComponent<engine::EventTrigger>(), log);
        Step();
    }
    // Queues one touch event for finger 0 and steps a frame so that the UI handles it. The height
    // stays at 100; only x changes.
    void Touch(void (*queue)(int, engine::Vector2), float x) {
        queue(0, engine::Vector2(x, 100));
        Step();
    }
    // Hands over the events since the last call and leaves the list empty, so each check sees only
    // its own step.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    CustomInputModule* module = nullptr;
    std::vector<std::string> log;
};

using Events = std::vector<std::string>;

TEST_F(FakePointerTest, ReleaseAndPressAFingerThatIsDown) {
    Touch(engine::Input::QueueTouchDown, 100);
    EXPECT_EQ(Take(), (Events{"Pad.Enter", "Pad.Down"}));

    module->FakePointerEvent(FakeTouchType::RELEASE, 0);
    // No frame is stepped in between: the injected release sends its events inside the call
    // itself.
    EXPECT_EQ(Take(), (Events{"Pad.Up", "Pad.Click", "Pad.Exit"}));
    Touch(engine::Input::QueueTouchMove, 160);  // still down, but no longer pressed for the UI
    EXPECT_EQ(Take(), Events{"Pad.Enter"});

    module->FakePointerEvent(FakeTouchType::PRESS, 0);
    EXPECT_EQ(Take(), Events{"Pad.Down"});
    Touch(engine::Input::QueueTouchMove, 220);  // pressed again: the drag goes from here
    EXPECT_EQ(Take(), (Events{"Pad.BeginDrag", "Pad.Drag"}));

    // Another finger, or none at all, changes nothing.
    module->FakePointerEvent(FakeTouchType::RELEASE, 3);
    // The list was not read after the release for finger 3, so any event it had caused would show
    // up here in front of Pad.Up.
    Touch(engine::Input::QueueTouchUp, 220);
    EXPECT_EQ(Take(), (Events{"Pad.Up", "Pad.Click", "Pad.EndDrag", "Pad.Exit"}));
    // One more frame lets the lifted finger drop out, so the press that follows names a finger
    // that is no longer down.
    Step();
    module->FakePointerEvent(FakeTouchType::PRESS, 0);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
