/*
 * Drives the loading screen frame by frame through its entry and exit, and checks the dissolve
 * amount, the spinner, the opening sound and the exit callback at known frames. The fixture loads
 * a short clip before a test runs, and a helper shows the screen and stops on the first frame seen
 * in the entering state, so later frame counts start there. Step then moves time on: 12 frames
 * stand for 0.2 s, so a 30-frame dissolve lasts half a second. The exit tests first step past the
 * entry, because they begin from the active screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "places/loading/LoadingScreen_Ctrl.h"
#include "places/loading/LoadingSetUpData.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

class LoadingScreenTest : public PlaceFixture {
protected:
    void SetUp() override {
        PlaceFixture::SetUp();
        // The opening sound, one second long.
        auto item = std::make_shared<AudioItem>("General_LoadingOpen");
        item->Clips.push_back(engine::AudioClip::Create("General_LoadingOpen_0", 1, 1000, std::vector<float>(1000, 0.5f)));
        engine::ContentCatalog::RegisterAsset<AudioItem>("Audio/Misc/General_LoadingOpen", [item] { return item; },
                                                         {"Misc"});
        // The clip has to be registered before its label is loaded. When this assertion fails,
        // GoogleTest skips the test body.
        ASSERT_TRUE(RunOn(sound, sound->AddLabel("Misc")));
    }

    // Shows the screen and steps until its entry has started; nullptr when it does not start.
    LoadingScreen_Ctrl* ShowUntilEntering(bool hide = false) {
        dialogs->Show<LoadingScreen_Ctrl>("ModalCanvas", std::make_shared<LoadingSetUpData>(hide));
        // Gives up after 30 frames. ASSERT macros cannot be used in a function that returns a
        // value, so a failure goes back as nullptr and the tests assert on that.
        for (int i = 0; i < 30; ++i) {
            Step();
            LoadingScreen_Ctrl* screen = dialogs->GetDialog<LoadingScreen_Ctrl>();
            if (screen != nullptr && screen->IsEntering()) return screen;
        }
        return nullptr;
    }

    static float Fade(const LoadingScreen_Ctrl* screen) { return screen->BackgroundMaterial()->GetFloat("_FadeAmount"); }
    static float SpinnerAlpha(const LoadingScreen_Ctrl* screen) {
        return screen->Spinner->GetComponent<engine::Graphic>()->color().a;
    }
};

TEST_F(LoadingScreenTest, TheEntryDissolvesInAndShowsTheSpinnerBeforeItEnds) {
    LoadingScreen_Ctrl* screen = ShowUntilEntering();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->BackgroundMaterial(), nullptr);
    EXPECT_EQ(screen->Background->material(), screen->BackgroundMaterial());
    EXPECT_FALSE(screen->ProgressGrp->activeSelf());
    EXPECT_NEAR(Fade(screen), -0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(SpinnerAlpha(screen), 0.0f);
    // The spinner is the drawn icon, not a plain square.
    const auto* spinner = screen->Spinner->GetComponent<engine::Image>();
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(spinner->sprite(), nullptr) << "the spinner icon " << LoadingScreen_Ctrl::kSpinnerIconPath << " is missing";
    EXPECT_GT(spinner->sprite()->texture()->width(), 1);
    // Frame by frame from the entry's start: EaseOutQuart from -0.05 to 1.1 over 30 frames.
    struct Sample {
        int frame;
        float fade;
    };
    int at = 0;
    // EaseOutQuart is 1 - (1 - t)^4. Frame 15 of 30 is t = 0.5 and gives 0.9375; frame 24 is t =
    // 0.8 and gives 1 - 0.0016. The factor 1.15 is the distance from -0.05 to 1.1.
    for (const Sample s : {Sample{15, -0.05f + 1.15f * 0.9375f}, Sample{24, -0.05f + 1.15f * (1.0f - 0.0016f)}}) {
        Step(s.frame - at);
        at = s.frame;
        EXPECT_NEAR(Fade(screen), s.fade, 1e-4f) << "frame " << s.frame;
    }
    EXPECT_FLOAT_EQ(SpinnerAlpha(screen), 1.0f);  // 0.15 s wait and 0.25 s fade: visible at 0.4 s
    EXPECT_TRUE(screen->IsEntering());
    // 24 + 6 = 30 frames, the full length of the entry.
    Step(6);
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FLOAT_EQ(Fade(screen), 1.1f);
}

TEST_F(LoadingScreenTest, TheExitDissolvesOutAndPlaysTheOpeningSoundAFifthOfASecondIn) {
    LoadingScreen_Ctrl* screen = ShowUntilEntering();
    ASSERT_NE(screen, nullptr);
    // The entry takes 30 frames, so 40 leave a margin before the exit begins.
    Step(40);
    ASSERT_TRUE(screen->IsActive());
    int exited = 0;
    dialogs->Hide<LoadingScreen_Ctrl>([&exited](AsyncResult) { ++exited; });
    ASSERT_TRUE(screen->IsExiting());
    EXPECT_FLOAT_EQ(Fade(screen), 1.1f);
    Step(11);
    EXPECT_EQ(sound->ActiveCount(), 0);
    Step(1);
    EXPECT_EQ(sound->ActiveCount(), 1);  // 12 frames: 0.2 s
    // 12 + 3 = 15 of 30 frames, so t = 0.5 and EaseInQuart gives 0.5^4 = 0.0625.
    Step(3);
    EXPECT_NEAR(Fade(screen), 1.1f - 1.15f * 0.0625f, 1e-4f);  // EaseInQuart at half time
    EXPECT_EQ(exited, 0);
    Step(15);
    EXPECT_EQ(exited, 1);
    EXPECT_NEAR(Fade(screen), -0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(SpinnerAlpha(screen), 0.0f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(LoadingScreenTest, AnExitWithTheObjectOffEndsAtOnceWithoutSound) {
    LoadingScreen_Ctrl* screen = ShowUntilEntering();
    ASSERT_NE(screen, nullptr);
    Step(40);
    ASSERT_TRUE(screen->IsActive());
    // A second show of the active screen with Hide switches its object off.
    dialogs->Show<LoadingScreen_Ctrl>("ModalCanvas", std::make_shared<LoadingSetUpData>(true));
    Step(3);
    ASSERT_FALSE(screen->gameObject()->activeSelf());
    int exited = 0;
    dialogs->Hide<LoadingScreen_Ctrl>([&exited](AsyncResult) { ++exited; });
    // No frame passes between Hide and this check, so the callback has to run inside the call.
    EXPECT_EQ(exited, 1);
    // Half a second is well past the 0.2 s at which a normal exit plays its sound.
    StepSeconds(0.5f);
    EXPECT_EQ(sound->ActiveCount(), 0);
}

TEST_F(LoadingScreenTest, TheSpinnerTurnsSixDegreesAFrameAndWrapsAtFrameSixtyOne) {
    LoadingScreen_Ctrl* screen = ShowUntilEntering();
    ASSERT_NE(screen, nullptr);
    // The angle runs through 61 values, 0 to -360 in steps of 6, so 70 frames are enough to meet
    // -6 from any starting point. These whole numbers are exact in a float, so comparing with !=
    // works.
    for (int i = 0; i < 70 && screen->SpinAngle() != -6.0f; ++i) Step();
    ASSERT_EQ(screen->SpinAngle(), -6.0f);  // one frame from 0
    // -6 - 59 * 6 = -360; the wrap to 0 takes one more frame.
    Step(59);
    EXPECT_EQ(screen->SpinAngle(), -360.0f);
    Step(1);
    EXPECT_EQ(screen->SpinAngle(), 0.0f);
}

TEST_F(LoadingScreenTest, TheDissolveChangesOnlyTheScreensOwnMaterial) {
    auto shared = engine::Material::Create(engine::Shader::Find("UI/Dissolve"), "Shared");
    shared->SetFloat("_FadeAmount", 0.5f);
    engine::ContentCatalog::RegisterTemplate("LoadingScreen_Ctrl", [shared](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("LoadingScreen_Ctrl", parent);
        auto* screen = root->AddComponent<LoadingScreen_Ctrl>();
        engine::GameObject* background = engine::GameObject::Create<engine::RectTransform>("Background", root->transform());
        screen->Background = background->AddComponent<engine::Image>();
        screen->Background->SetMaterial(shared);
        return root;
    });
    LoadingScreen_Ctrl* screen = ShowUntilEntering();
    ASSERT_NE(screen, nullptr);
    Step(40);
    EXPECT_TRUE(screen->IsActive());  // no spinner, no progress group: the handshake still completes
    // The screen has to work on its own copy; otherwise the dissolve would also move the 0.5 set
    // on the shared material.
    EXPECT_NE(screen->BackgroundMaterial(), shared);
    EXPECT_FLOAT_EQ(Fade(screen), 1.1f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_FadeAmount"), 0.5f);
}

}  // namespace
