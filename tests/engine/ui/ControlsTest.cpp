// The slider and the drop-down under the finger and from code.

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/Fixture.h"

namespace {

using namespace uitest;

// Fixture with one canvas and an event system. The listeners it installs append to the two event
// lists, so a test can compare the exact values reported and their order. Those listeners capture
// the fixture itself, so the controls must not report changes after it is gone.
class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        canvas_ = MakeCanvas("Canvas");
    }

    // A track 400 x 40 canvas units (800 x 80 pixels) at (100, 100) units: x 200..1000 on screen.
    Slider* MakeSlider(float lo, float hi, bool whole) {
        // Positions and sizes here are in canvas units, while touches are in screen pixels, two to
        // a unit.
        Image* track = MakeImage("Slider", canvas_->transform(), Vector2(100, 100), Vector2(400, 40));
        auto* slider = track->gameObject()->AddComponent<Slider>();
        RectTransform* handle = RectTransform::Create("Handle", track->transform());
        // Both x anchors sit on the left edge and the y anchors span the track, so the handle is
        // 20 units wide and as high as the track.
        handle->SetAnchorMin(Vector2(0, 0));
        handle->SetAnchorMax(Vector2(0, 1));
        handle->SetSizeDelta(Vector2(20, 0));
        handle->gameObject()->AddComponent<Image>();
        slider->SetHandleRect(handle);
        slider->SetMinValue(lo);
        slider->SetMaxValue(hi);
        slider->SetWholeNumbers(whole);
        // Added after the range is set, so the setup calls above put nothing in the list.
        slider->onValueChanged().AddListener([this](float v) { sliderEvents_.push_back(v); });
        return slider;
    }

    Dropdown* MakeDropdown() {
        Image* box = MakeImage("Dropdown", canvas_->transform(), Vector2(600, 400), Vector2(200, 40));
        auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
        // The label is stretched over the whole box by its anchors, with no extra size.
        RectTransform* label = RectTransform::Create("Label", box->transform());
        label->SetAnchorMin(Vector2(0, 0));
        label->SetAnchorMax(Vector2(1, 1));
        label->SetSizeDelta(Vector2(0, 0));
        auto* caption = label->gameObject()->AddComponent<Text>();
        // The label covers the box, so it must not take the hit itself: a tap has to land on the
        // box.
        caption->SetRaycastTarget(false);
        dropdown->SetCaptionText(caption);
        // Option 0 becomes the shown one at once: a test reads "Red" from the caption with no
        // frame in between.
        dropdown->AddOptions({"Red", "Green", "Blue"});
        dropdown->onValueChanged().AddListener([this](int v) { dropdownEvents_.push_back(v); });
        return dropdown;
    }

    // The press and the release each get a frame of their own, so the event system handles them as
    // two separate steps. Positions are screen pixels.
    void Tap(Vector2 at) {
        Input::QueueTouchDown(0, at);
        Step();
        Input::QueueTouchUp(0, at);
        Step();
    }

    Canvas* canvas_ = nullptr;
    // Values in the order they were reported. Tests compare the whole list, so a doubled or
    // missing event fails too.
    std::vector<float> sliderEvents_;
    std::vector<int> dropdownEvents_;
};

TEST_F(ControlsTest, SliderValuesAreClampedRoundedAndSetWithOrWithoutNotice) {
    Slider* slider = MakeSlider(0, 10, true);
    sliderEvents_.clear();
    struct Case {
        float asked, kept;
    };
    // Each kept value differs from the one before it, so each call must add exactly one event. The
    // event carries the kept value, not the asked one: 6.4 reports 6 and 42 reports 10.
    for (const Case& c : {Case{6.4f, 6}, Case{6.6f, 7}, Case{-3, 0}, Case{42, 10}}) {
        slider->SetValue(c.asked);
        EXPECT_FLOAT_EQ(slider->value(), c.kept) << c.asked;
    }
    EXPECT_EQ(sliderEvents_, (std::vector<float>{6, 7, 0, 10}));
    slider->SetValue(10);  // no change, no event
    // A real change from 10 to 3, yet the list must stay at four entries.
    slider->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_EQ(sliderEvents_.size(), 4u);
    // With rounding off, 2.25 must survive as it is; left on, it would be rounded.
    slider->SetWholeNumbers(false);
    slider->SetValue(2.25f);
    EXPECT_FLOAT_EQ(slider->value(), 2.25f);
    slider->SetMaxValue(2);
    EXPECT_FLOAT_EQ(slider->value(), 2) << "a narrower range keeps the value inside";
}

TEST_F(ControlsTest, SliderFollowsAPressOnTheTrackAndADragOfItsHandle) {
    Slider* slider = MakeSlider(0, 10, true);
    sliderEvents_.clear();
    // The track runs from x 200 to 1000, so 600 gives (600 - 200) / 800 x 10 = 5. A press on the
    // bare track is enough to move the value.
    Tap(Vector2(600, 240));  // the track's middle
    EXPECT_FLOAT_EQ(slider->value(), 5);
    const Vector2 handle = slider->HandleScreenCentre();
    EXPECT_NEAR(handle.x, 600, 0.5f);
    EXPECT_NEAR(handle.y, 240, 0.5f);

    // Gripping the handle at its centre leaves the value at 5, so the press itself adds no event.
    Input::QueueTouchDown(0, handle);
    Step();
    // One frame for each move, so each position is handled: 700 gives 6.25, kept as 6; 900 gives
    // 8.75, kept as 9; 1400 lies past the track and is held at 10.
    for (float x : {700.0f, 900.0f, 1400.0f}) {
        Input::QueueTouchMove(0, Vector2(x, 240));
        Step();
    }
    EXPECT_FLOAT_EQ(slider->value(), 10) << "past the right end stays at the maximum";
    // The drag comes back from beyond the end without a new press: (280 - 200) / 800 x 10 = 1.
    Input::QueueTouchMove(0, Vector2(280, 240));
    Step();
    Input::QueueTouchUp(0, Vector2(280, 240));
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_EQ(sliderEvents_, (std::vector<float>{5, 6, 9, 10, 1}));
    // The handle sits where the value puts it: 200 + 1 / 10 x 800 = 280.
    EXPECT_NEAR(slider->HandleScreenCentre().x, 280, 0.5f);
}

TEST_F(ControlsTest, DropdownOpensChoosesAndClosesOutsideUnchanged) {
    Dropdown* dropdown = MakeDropdown();
    EXPECT_EQ(dropdown->captionText()->text(), "Red");
    const Vector2 box(1400, 840);  // the drop-down's centre on screen
    Tap(box);
    ASSERT_TRUE(dropdown->IsExpanded());
    // Items of the drop-down's height below it: "Green" is the second.
    EXPECT_EQ(TopHit(Vector2(1400, 680)), "Item 1: Green");
    // The box's bottom edge is at y 800 and an item is 80 pixels high, so the second item spans
    // 640 to 720 and 680 is its middle.
    Tap(Vector2(1400, 680));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText()->text(), "Green");
    EXPECT_EQ(dropdownEvents_, (std::vector<int>{1}));
    // The list counts as closed right after the tap, but its object is looked for only after one
    // more frame.
    Step();
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);

    Tap(box);
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point is outside both the box and the list. It closes the list without choosing, so the
    // value stays 1 and no second event comes.
    Tap(Vector2(100, 100));  // elsewhere
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdownEvents_.size(), 1u);

    std::string why;
    Tap(box);
    // The caption reads "Green" at this point, so "Blue" can only be found on an item of the open
    // list. The choice takes effect within the call, with no frame run before the checks.
    ASSERT_TRUE(EventSystem::current()->PressLabelled("Blue", why)) << why;
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdownEvents_, (std::vector<int>{1, 2}));
}

TEST_F(ControlsTest, DropdownValuesOutOfRangeAreClampedAndOptionsRefreshTheCaption) {
    Dropdown* dropdown = MakeDropdown();
    // Three options make 2 the last index, so 7 is kept as 2 and -1 as 0. The events carry the
    // clamped values.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdownEvents_, (std::vector<int>{2, 0}));
    // Silent for listeners only: the caption still has to follow the new value.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->captionText()->text(), "Green");
    EXPECT_EQ(dropdownEvents_.size(), 2u);
    // With no options left there is nothing to show, so the value falls back to 0 and the caption
    // is emptied.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText()->text(), "");
    dropdown->AddOptions({"One"});
    EXPECT_EQ(dropdown->captionText()->text(), "One");
    // Text written straight into the caption stays until a refresh takes it from the chosen option
    // again.
    dropdown->captionText()->SetText("changed");
    dropdown->RefreshShownValue();
    EXPECT_EQ(dropdown->captionText()->text(), "One");
}

}  // namespace
