// The back key pressing a StandardButton through UIBackButton: only while the place takes input,
// only an interactable button, and a DisableAfterClick button only once.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"
#include "places/widgets/UIBackButton.h"
#include "tests/places/widgets/WidgetTestKit.h"

namespace uibackbuttontest {

class UIBackButtonTest : public WidgetTestKit {
protected:
    void SetUp() override {
        WidgetTestKit::SetUp();
        UIBackButton::CurrentPlaceTakesInput.Value() = [this] { return placeTakesInput; };
        button = StandardButtonTemplate::Build("BackButton", canvas_->transform(), StandardColor::Gold, ButtonIcon::Back,
                                               engine::Vector2(200.0f, 200.0f));
        button->gameObject()->AddComponent<UIBackButton>();
        button->OnClick.AddListener([this](engine::PointerEventData&) { ++clicks; });
        Frames(1);
    }

    void BackKey() {
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        Frames(1);
    }

    bool placeTakesInput = true;
    StandardButton* button = nullptr;
    int clicks = 0;
};

TEST_F(UIBackButtonTest, TheBackKeyClicksTheButtonWithoutItsAnimationOrSound) {
    BackKey();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Anim());
    EXPECT_EQ(Played("General_Button_Press"), 0);
    Frames(3);
    EXPECT_EQ(clicks, 1) << "once per key press";
}

TEST_F(UIBackButtonTest, TheBackKeyDoesNothingWhileThePlaceTakesNoInputOrTheButtonIsOff) {
    placeTakesInput = false;  // exiting, inactive or no place at all
    BackKey();
    EXPECT_EQ(clicks, 0);

    placeTakesInput = true;
    button->Enable(false);  // as a screen covering the place does
    BackKey();
    EXPECT_EQ(clicks, 0);
    button->Enable(true);
    BackKey();
    EXPECT_EQ(clicks, 1);

    UIBackButton::CurrentPlaceTakesInput.Value() = nullptr;
    BackKey();
    EXPECT_EQ(clicks, 1) << "without the place query there is no place";
}

TEST_F(UIBackButtonTest, ADisableAfterClickButtonIsPressedByTheKeyOnlyOnce) {
    button->DisableAfterClick = true;
    BackKey();
    BackKey();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Interactable());
}

}  // namespace uibackbuttontest
