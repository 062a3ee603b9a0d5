// StandardButton through real touches: a DisableAfterClick button clicks once and then shows no
// press, a press dragged off bounces without a click, a destroyed button leaves another's fade
// running; its style vocabularies: the colour table and the shipped icon sprites.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "places/widgets/DoodleColorsUtil.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"
#include "tests/places/widgets/WidgetTestKit.h"

namespace standardbuttontest {

// Adds a button factory and a shared click counter to the widget kit. The kit runs at 60 frames
// per second, so the frame counts in the tests are times: 6 frames are 0.1 s and 30 are 0.5 s.
class StandardButtonTest : public WidgetTestKit {
protected:
    // The offset is measured from the canvas centre in units of one pixel. At offset zero the 200
    // x 200 button covers x 924 to 1124 and y 668 to 868, so Centre() hits it and (100, 100)
    // misses it. Every button made here adds to the same counter.
    StandardButton* MakeButton(const std::string& name, engine::Vector2 offset = engine::Vector2()) {
        StandardButton* button = StandardButtonTemplate::Build(name, canvas_->transform(), StandardColor::Green,
                                                               ButtonIcon::Complete, engine::Vector2(200.0f, 200.0f));
        engine::RectTransform::Of(button->transform())->SetAnchoredPosition(offset);
        button->OnClick.AddListener([this](engine::PointerEventData&) { ++clicks; });
        return button;
    }

    // The press and bounce scale the inner Container, so the scale of the button's own transform
    // would not show them.
    static float ScaleOf(StandardButton* button) { return button->Container->localScale().x; }

    int clicks = 0;
};

TEST_F(StandardButtonTest, ADisableAfterClickButtonClicksOnceAndIgnoresTheSecondTap) {
    StandardButton* button = MakeButton("Once");
    button->DisableAfterClick = true;
    Frames(1);

    // Down already runs a frame, so the scale is read four frames, about 0.07 s, into the press.
    Down(Centre());
    Frames(3);
    EXPECT_LT(ScaleOf(button), 0.8f) << "the press shrinks the button";
    Up(Centre());
    // The click comes in the frame of the lift and does not wait for the bounce or a sound.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(Played("General_Button_Press"), 1);
    EXPECT_EQ(Played("General_Button_Release"), 1);
    // Half a second lets the release bounce finish, so a scale other than 1 in the second tap
    // could come only from a new press.
    Frames(30);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);

    Down(Centre());
    Frames(3);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << "no press scale on the second tap";
    EXPECT_FALSE(button->Pressed());
    Up(Centre());
    Frames(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Played("General_Button_Press"), 1);
    EXPECT_EQ(Played("General_Button_Release"), 1) << "nothing was pressed, so nothing is released";
}

TEST_F(StandardButtonTest, APressDraggedOffBouncesWithTheReleaseSoundAndDoesNotClick) {
    StandardButton* button = MakeButton("Drag");
    Frames(1);
    Down(Centre());
    Frames(6);
    // Seven frames after the touch the shrink has reached its end value, so the bounce below
    // starts from the full press scale.
    EXPECT_NEAR(ScaleOf(button), StandardButton::kPressScale, 1e-3f);

    // The finger is still down but outside the button's rectangle; leaving it is enough to start
    // the bounce and play the release sound.
    Move(engine::Vector2(100.0f, 100.0f));
    ASSERT_TRUE(button->Anim());
    EXPECT_EQ(button->Anim()->Tag(), StandardButton::kBounceTag);
    EXPECT_EQ(Played("General_Button_Release"), 1);
    Frames(6);
    EXPECT_GT(ScaleOf(button), 1.0f) << "the bounce overshoots to 1.1 first";

    Up(engine::Vector2(100.0f, 100.0f));
    Frames(30);
    EXPECT_EQ(clicks, 0);
    // The press sound goes with a click, not with the touch going down, so an abandoned press
    // plays only the release sound.
    EXPECT_EQ(Played("General_Button_Press"), 0);
    EXPECT_EQ(Played("General_Button_Release"), 1) << "the lift after the exit releases nothing more";
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
    EXPECT_FALSE(button->Anim()) << "the finished bounce is forgotten";
}

TEST_F(StandardButtonTest, ADestroyedButtonStopsOnlyItsOwnFade) {
    // Set 400 units to either side of the centre, the 200-unit-wide buttons do not overlap.
    StandardButton* gone = MakeButton("Gone", engine::Vector2(-400.0f, 0.0f));
    StandardButton* kept = MakeButton("Kept", engine::Vector2(400.0f, 0.0f));
    Frames(1);
    int goneEnds = 0;
    int keptEnds = 0;
    // Fades out over 1 s; the third argument forces the start value, so both begin at alpha 1
    // whatever the group held.
    gone->FadeButton(false, 1.0f, true, EaseType::Linear, [&] { ++goneEnds; });
    kept->FadeButton(false, 1.0f, true, EaseType::Linear, [&] { ++keptEnds; });
    engine::Ref<engine::CanvasGroup> group = kept->GetComponent<engine::CanvasGroup>();
    engine_->StepSeconds(0.5f);
    // Halfway through a linear fade from 1 to 0; this shows the fade is running before the other
    // button goes.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);

    engine::Object::Destroy(gone->gameObject());
    Frames(1);
    // With the 0.5 s and the single frame before it, about 1.12 s have passed, so a 1 s fade that
    // is still alive must have ended.
    engine_->StepSeconds(0.6f);
    EXPECT_EQ(goneEnds, 0) << "a killed fade runs no end action";
    EXPECT_EQ(keptEnds, 1) << "the other button's fade ran to its end";
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(kept->Fade());
}

TEST_F(StandardButtonTest, FadesStartFromTheGroupUnlessForcedAndAButtonWithoutGroupEndsAtOnce) {
    StandardButton* button = MakeButton("Fading");
    Frames(1);
    auto* group = button->GetComponent<engine::CanvasGroup>();
    group->SetAlpha(0.4f);
    button->FadeButton(true, 1.0f, false, EaseType::Linear);
    Frames(1);
    // One frame of a 1 s fade from 0.4 to 1 adds 0.6 / 60 = 0.01, giving 0.41. A start from 0
    // would give about 0.02 and fail.
    EXPECT_NEAR(group->alpha(), 0.4f, 0.02f) << "from the current alpha";
    button->FadeButton(true, 1.0f, true, EaseType::Linear);
    Frames(1);
    EXPECT_NEAR(group->alpha(), 0.0f, 0.03f) << "forced: a fade in starts at 0";

    // Built by hand and not by the template, so that no CanvasGroup is there to fade.
    engine::GameObject* bare = engine::GameObject::Create<engine::RectTransform>("Bare", canvas_->transform());
    auto* plain = bare->AddComponent<StandardButton>();
    int ends = 0;
    plain->FadeButton(false, 1.0f, false, EaseType::Linear, [&] { ++ends; });
    // No frame has run since the call: without a group the end action runs inside FadeButton, so a
    // caller waiting for it is not left hanging.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(plain->CheckGroup());
}

TEST_F(StandardButtonTest, TheStyleTakesTheTableColourAndTheShippedIconSprite) {
    struct Case {
        StandardColor color;
        int r, g, b;
    };
    // The colour texts: ffcc33, 009933, ed0e68, 23a9ff, 01bcd2, cb2997, 8c51d5, e861ad, 97c93c, dc62dd.
    const Case cases[] = {
        {StandardColor::Gold, 0xff, 0xcc, 0x33},      {StandardColor::Green, 0x00, 0x99, 0x33},
        {StandardColor::Red, 0xed, 0x0e, 0x68},       {StandardColor::Blue, 0x23, 0xa9, 0xff},
        {StandardColor::Aqua, 0x01, 0xbc, 0xd2},      {StandardColor::Pink, 0xcb, 0x29, 0x97},
        {StandardColor::Purple, 0x8c, 0x51, 0xd5},    {StandardColor::AltPink, 0xe8, 0x61, 0xad},
        {StandardColor::PaleGreen, 0x97, 0xc9, 0x3c}, {StandardColor::PalePurple, 0xdc, 0x62, 0xdd},
    };
    // The equal sizes make a colour added to the table fail here until it gets a case of its own.
    ASSERT_EQ(DoodleColorsUtil::Colors().size(), std::size(cases));
    for (const Case& c : cases) {
        const engine::Color color = DoodleColorsUtil::GetStandardColor(c.color);
        // The channels are floats from 0 to 1, so 0xcc = 204 is held as 0.8. Rounding is needed
        // because the product can land just under the whole number, where a plain cast would give
        // 203.
        EXPECT_EQ(std::lround(color.r * 255.0f), c.r) << EnumUtils::ToString(c.color);
        EXPECT_EQ(std::lround(color.g * 255.0f), c.g) << EnumUtils::ToString(c.color);
        EXPECT_EQ(std::lround(color.b * 255.0f), c.b) << EnumUtils::ToString(c.color);
        EXPECT_FLOAT_EQ(color.a, 1.0f);
    }

    // The kit starts over an empty catalogue, in which no icon could load.
    UseShippedAssets();
    // The icon values 1 to 8 each have a sprite; Custom and the out-of-range 9, checked after the
    // loop, have no path.
    for (int i = 1; i <= 8; ++i) {
        const std::string path = StandardButton::IconPath(static_cast<ButtonIcon>(i));
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // path begins with UI_Path.
        ASSERT_EQ(path.rfind(StandardButton::UI_Path, 0), 0u) << path;
        EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(path)) << path << " is shipped";
    }
    EXPECT_EQ(StandardButton::IconPath(ButtonIcon::Custom), "");
    EXPECT_EQ(StandardButton::IconPath(static_cast<ButtonIcon>(9)), "");

    StandardButton* button = MakeButton("Styled");
    button->ChangeStyle(StandardColor::Red, ButtonIcon::Close);
    EXPECT_EQ(button->BackgroundImg->color(), DoodleColorsUtil::GetStandardColor(StandardColor::Red));
    EXPECT_EQ(button->IconImg->sprite(), engine::Resources::Load<engine::Sprite>("UI_General/Icon_X"));
    // Taken before the second change of style, so that the comparison is with the sprite actually
    // shown and not with a path.
    const auto closeIcon = button->IconImg->sprite();
    button->ChangeStyle(StandardColor::Gold, ButtonIcon::Custom);
    EXPECT_EQ(button->IconImg->sprite(), closeIcon) << "Custom keeps the icon it has";
}

}  // namespace standardbuttontest
