// The back key pressing a StandardButton through UIBackButton: only while the current place
// takes input (not while it exits, not without a place), only an interactable button, and a
// DisableAfterClick button only once.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"
#include "places/widgets/UIBackButton.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace uibackbuttontest {

// Puts one button with a UIBackButton on its own canvas, outside the places, so it lives on while
// the tests move from place to place.
class UIBackButtonTest : public PlaceFixture {
protected:
    void SetUp() override {
        PlaceFixture::SetUp();
        engine::Canvas* canvas = engine::Canvas::Create("BackCanvas");
        button = StandardButtonTemplate::Build("BackButton", canvas->transform(), StandardColor::Gold, ButtonIcon::Back,
                                               engine::Vector2(200.0f, 200.0f));
        // UIBackButton sits on the same object as the StandardButton it presses.
        button->gameObject()->AddComponent<UIBackButton>();
        button->OnClick.AddListener([this](engine::PointerEventData&) { ++clicks; });
        Step();
    }
    // Queued input is taken up by the next frame, so the step belongs to the key press.
    void BackKey() {
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        Step();
    }

    StandardButton* button = nullptr;
    int clicks = 0;
};

TEST_F(UIBackButtonTest, TheBackKeyClicksTheButtonOfAnActivePlaceWithoutItsAnimation) {
    BackKey();
    EXPECT_EQ(clicks, 0) << "no place yet";
    ASSERT_TRUE(Visit("TestA"));
    BackKey();
    EXPECT_EQ(clicks, 1);
    // The key raises the click directly and not through a simulated touch, so there is no press
    // state or bounce to end.
    EXPECT_FALSE(button->Anim());
    EXPECT_FALSE(button->Pressed());
    Step(3);
    EXPECT_EQ(clicks, 1) << "once per key press";
}

TEST_F(UIBackButtonTest, TheBackKeyDoesNothingWhileThePlaceExits) {
    // A manual exit stays open until Exited is called, which holds TestA in its exiting state long
    // enough to press the key.
    scripts["TestA"].ManualExit = true;
    ASSERT_TRUE(Visit("TestA"));
    places->GoTo("TestB");
    Step(2);
    ASSERT_TRUE(PlaceOf("TestA")->IsExiting());
    BackKey();
    EXPECT_EQ(clicks, 0);
    // Ends the held exit and lets the change to TestB go on; UntilReady then waits for the new
    // place.
    PlaceOf("TestA")->Exited(true);
    ASSERT_TRUE(UntilReady());
    BackKey();
    EXPECT_EQ(clicks, 1) << "the new place takes the key";
}

TEST_F(UIBackButtonTest, OnlyAnInteractableButtonIsPressedAndADisableAfterClickOneOnlyOnce) {
    ASSERT_TRUE(Visit("TestA"));
    button->Enable(false);  // as a screen covering the place does
    BackKey();
    EXPECT_EQ(clicks, 0);
    button->Enable(true);
    button->DisableAfterClick = true;
    BackKey();
    // The first key press has made the button non-interactable, so the second is refused by the
    // same check as the covered button above.
    BackKey();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Interactable());
}

}  // namespace uibackbuttontest
