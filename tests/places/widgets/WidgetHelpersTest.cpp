// BtnUtil's click waiting for its release sound, the dots-per-inch scaling of UIUtils and the
// orientation signal of OrientationUtil.

#include <gtest/gtest.h>

#include <vector>

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "places/widgets/BtnUtil.h"
#include "places/widgets/OrientationUtil.h"
#include "places/widgets/UIUtils.h"
#include "tests/places/widgets/WidgetTestKit.h"

namespace widgethelperstest {

// Collects the clicks of BtnUtil buttons; the sounds and touches come from the widget kit.
class WidgetHelpersTest : public WidgetTestKit {
protected:
    // A 200 x 200 image at the screen's centre with an event trigger and a BtnUtil, set up before
    // the object is switched on (as scene data is).
    BtnUtil* MakeBtnUtil() {
        engine::RectTransform* rect = engine::RectTransform::Create("Pop", canvas_->transform());
        rect->SetSizeDelta(engine::Vector2(200.0f, 200.0f));
        engine::GameObject* object = rect->gameObject();
        // Switched off first so that BtnUtil is enabled only once the image, the trigger and the
        // listener are in place. Enabling also starts the pop-up, which is why the tests run 20
        // frames before touching.
        object->SetActive(false);
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::EventTrigger>();
        auto* button = object->AddComponent<BtnUtil>();
        button->ClickAction.AddListener([this](BtnUtil* clicked) { clickedBy.push_back(clicked); });
        object->SetActive(true);
        return button;
    }

    // Holds the button passed with each click, in order, so a test can check both the number and
    // the sender.
    std::vector<BtnUtil*> clickedBy;
};

TEST_F(WidgetHelpersTest, ABtnUtilClickWaitsForTheSecondReleaseSoundOrComesAtOnceWithoutSound) {
    // The expected state right after the lift: without sound effects the click is there at once,
    // with them two release sounds have started and no click has come.
    struct Case {
        bool sfxOn;
        size_t clicksAtTheTap;
        int releaseSounds;
    };
    for (const Case c : {Case{false, 1, 0}, Case{true, 0, 2}}) {
        SCOPED_TRACE(c.sfxOn ? "sound effects on" : "sound effects off");
        sound_->SetSFXOn(c.sfxOn);
        clickedBy.clear();
        // Played counts lines in this log, so the sounds of the previous round must go before the
        // next one.
        log_.Clear();
        BtnUtil* button = MakeBtnUtil();
        Frames(20);  // the pop-up on enabling

        Down(Centre());
        EXPECT_TRUE(button->Touching());
        Up(Centre());
        EXPECT_EQ(clickedBy.size(), c.clicksAtTheTap);
        EXPECT_EQ(Played("General_Button_Release"), c.releaseSounds);
        // The release clip lasts 0.3 s, so 0.35 s is past its end. In the silent case the same
        // wait shows that no second click follows.
        engine_->StepSeconds(kReleaseSoundSeconds + 0.05f);
        ASSERT_EQ(clickedBy.size(), 1u) << "after the release sound the click has come, once";
        EXPECT_EQ(clickedBy[0], button);
        EXPECT_FALSE(button->Touching());
        // The next round builds its button at the same spot, so this one has to be gone or the two
        // would share the touch.
        engine::Object::Destroy(button->gameObject());
        Frames(1);
    }
}

TEST_F(WidgetHelpersTest, ABtnUtilPressShrinksToScaleDownAndPopsBackOnRelease) {
    BtnUtil* button = MakeBtnUtil();
    Frames(20);
    // The animation scales AnimTarget, so its transform is the one to watch.
    engine::Transform* target = button->AnimTarget->transform();
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
    Down(Centre());
    Frames(6);
    EXPECT_NEAR(target->localScale().x, button->ScaleDown, 1e-3f);
    Move(engine::Vector2(100.0f, 100.0f));  // leaving releases
    EXPECT_FALSE(button->Touching());
    Frames(4);
    EXPECT_GT(target->localScale().x, 1.0f) << "the pop overshoots to ScaleUp";
    Frames(20);
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
    Up(engine::Vector2(100.0f, 100.0f));
    // Longer than the 0.3 s release sound, so a click that was merely waiting for the sound would
    // have shown up.
    engine_->StepSeconds(1.0f);
    EXPECT_TRUE(clickedBy.empty());

    // Disabling mid-press puts the target back.
    Down(Centre());
    Frames(3);
    // The scale is read with no frame in between, so disabling resets it at once and does not
    // animate it back.
    button->SetEnabled(false);
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
}

TEST(UIUtilsTest, DpiAdjustedValues) {
    engine::Engine engine;
    struct Case {
        float dpi, value, baseDpi, expected;
    };
    // The result is value * dpi / base, with the dpi first capped at four times the base and then
    // raised to at least 160. For 900 over 160 the cap gives 640, and 10 * 640 / 160 = 40. For 480
    // over 20 the cap gives 80, the floor lifts it to 160, and 10 * 160 / 20 = 80.
    const Case cases[] = {
        {480.0f, 10.0f, 160.0f, 30.0f},   // dpi over base
        {0.0f, 10.0f, 160.0f, 10.0f},     // unknown dpi counts as the base
        {160.0f, 10.0f, 160.0f, 10.0f},
        {100.0f, 10.0f, 160.0f, 10.0f},   // below 160 counts as 160
        {900.0f, 10.0f, 160.0f, 40.0f},   // at most four times the base
        {480.0f, 10.0f, 0.0f, 10.0f},     // no base: unchanged
        {480.0f, 10.0f, -5.0f, 10.0f},
        {480.0f, 10.0f, 20.0f, 80.0f},    // four times the base is below 160: 160 wins
        {0.5f, 10.0f, 20.0f, 80.0f},
    };
    for (const Case& c : cases) {
        engine::Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(UIUtils::GetDPIAdjustedValue(c.value, c.baseDpi), c.expected)
            << "dpi " << c.dpi << " base " << c.baseDpi;
    }
    // The screen's values outlive the local engine, so they are put back for the tests that
    // follow.
    engine::Screen::Reset();
}

// Counts the orientation signals and the fixed-step time they came at.
class OrientationProbe : public engine::Component {
public:
    // Runs in step with the list of times below: entry i of both belongs to the same signal.
    std::vector<OrientationType> seen;
    std::vector<float> at;
    void Heard(OrientationType orientation) {
        seen.push_back(orientation);
        at.push_back(engine::Time::fixedTime());
    }
};

TEST_F(WidgetHelpersTest, TurningTheScreenSendsTheOrientationOnceAtTheNextCheck) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<OrientationProbe>();
    Signal::AddListener<SignalType::ScreenOrientationChanged, &OrientationProbe::Heard>(probe);
    auto* util = engine::GameObject::Create("Orientation")->AddComponent<OrientationUtil>();
    // The screen is looked at every 0.25 s and not each frame, so a turn is noticed up to one
    // interval late.
    util->SetIntervalTime(0.25f);
    Frames(1);
    // The kit's 2048 x 1536 screen is wider than high. This starting value sends no signal.
    EXPECT_EQ(util->Orientation(), OrientationType::Landscape);
    engine_->StepSeconds(1.0f);
    EXPECT_TRUE(probe->seen.empty()) << "no turn, no signal";

    const float turnedAt = engine::Time::fixedTime();
    engine::Screen::SetResolution(1536, 2048);
    // Room for about eight checks, so a signal repeated at each check would be counted.
    engine_->StepSeconds(2.0f);
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0], OrientationType::Portrait);
    // The two extra fixed steps allow for the check falling on a step boundary and not exactly on
    // the interval.
    EXPECT_LE(probe->at[0] - turnedAt, 0.25f + 2 * engine::Time::fixedDeltaTime()) << "at the first check";

    engine::Screen::SetResolution(2048, 1536);
    engine_->StepSeconds(1.0f);
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[1], OrientationType::Landscape);
    // Unregisters the probe while it still exists, so the signal is not left with a listener from
    // a finished test.
    Signal::RemoveListener<SignalType::ScreenOrientationChanged, &OrientationProbe::Heard>(probe);
}

}  // namespace widgethelperstest
