#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"
#include "tests/places/dialogs/DialogTestKit.h"

namespace {

class DialogControllerTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(StartDialogs());
    }

    // Shows screen class T and returns it once it is active.
    template <class T>
    T* ShowActive(TestScreenSetup setup = {}) {
        RegisterScreen<T>(setup);
        dialogs->Show<T>();
        Step(5);
        return dialogs->GetActiveDialog<T>();
    }
};

TEST_F(DialogControllerTest, InitialisationNamesTheScreenAndLogsItsState) {
    DialogTestScreen* screen = ShowActive<DialogTestScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Name(), "DialogTestScreen");
    EXPECT_EQ(screen->Canvas(), "DefaultCanvas");
    EXPECT_EQ(screen->MainPanel(), engine::RectTransform::Of(screen->transform()));
    EXPECT_TRUE(log.Contains("DialogTestScreenInit Complete. State is: Initializing"));
    EXPECT_EQ(screen->transform()->parent(), dialogs->GetCanvas("DefaultCanvas")->transform());
}

// The life cycle runs on its state machine: each step is a state, and none of the changes
// draws a warning from the machine.
TEST_F(DialogControllerTest, LifeCycleStatesFollowTheCallsWithoutMachineWarnings) {
    RegisterScreen<DialogTestScreen>(TestScreenSetup().ManualEnter().ManualExit());
    dialogs->Show<DialogTestScreen>();
    Step(5);
    auto* screen = dialogs->GetDialog<DialogTestScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->State(), DCState::Entering);
    EXPECT_TRUE(screen->IsEntering());
    screen->Entered();
    EXPECT_EQ(screen->State(), DCState::Active);
    screen->BaseExit({});
    EXPECT_EQ(screen->State(), DCState::Hiding);
    EXPECT_TRUE(screen->IsExiting());
    EXPECT_FALSE(screen->DestoyOnExit());
    screen->Exited();
    EXPECT_TRUE(screen->IsHidden());
    screen->InitializationFailed("told to");
    EXPECT_EQ(screen->State(), DCState::None);
    EXPECT_FALSE(log.Contains("[EnumStates]"));
}

TEST_F(DialogControllerTest, EntryCallbacksAddedDuringTheWalkAreCalledInIt) {
    DialogTestScreen* screen = ShowActive<DialogTestScreen>();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> calls;
    screen->EnterCompleteActions.push_back([&](AsyncResult) {
        calls.push_back("first");
        screen->EnterCompleteActions.push_back([&](AsyncResult) { calls.push_back("added"); });
    });
    screen->EnterCompleteActions.push_back(nullptr);  // empty entries are skipped
    screen->EnterCompleteActions.push_back([&](AsyncResult) { calls.push_back("second"); });
    screen->Entered();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
    EXPECT_TRUE(screen->EnterCompleteActions.empty());
    screen->Entered();
    EXPECT_EQ(calls.size(), 3u);
}

struct SafeAreaCase {
    const char* name;
    int width, height;
    engine::Rect safe;
    float left, bottom, right, top;  // the gaps in canvas units
};

class SafeAreaTest : public DialogControllerTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaTest, PanelsAreInsetByTheGapsOfTheSafeArea) {
    const SafeAreaCase c = GetParam();
    engine::Screen::SetResolution(c.width, c.height);
    engine::Screen::SetSafeArea(c.safe);
    DialogTestScreen* screen = ShowActive<DialogTestScreen>(TestScreenSetup().WithSafePanel());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->ScreenSafeCount(), 1);
    engine::RectTransform* panel = screen->SafePanelRect.Get();
    EXPECT_NEAR(panel->offsetMin().x, c.left, 1e-3f) << c.name;
    EXPECT_NEAR(panel->offsetMin().y, c.bottom, 1e-3f) << c.name;
    EXPECT_NEAR(panel->offsetMax().x, -c.right, 1e-3f) << c.name;
    EXPECT_NEAR(panel->offsetMax().y, -c.top, 1e-3f) << c.name;
}

// The default canvas scales by width against 2048: scale 1 at 2048 wide, 2 at 4096.
INSTANTIATE_TEST_SUITE_P(
    Devices, SafeAreaTest,
    ::testing::Values(SafeAreaCase{"full screen", 2048, 1536, engine::Rect(0, 0, 2048, 1536), 0, 0, 0, 0},
                      SafeAreaCase{"notch on the left", 2048, 1536, engine::Rect(132, 0, 1916, 1536), 132, 0, 0, 0},
                      SafeAreaCase{"notches on both sides", 2048, 1536, engine::Rect(132, 0, 1784, 1536), 132, 0, 132, 0},
                      SafeAreaCase{"home bar and camera", 2048, 1536, engine::Rect(0, 63, 2048, 1413), 0, 63, 0, 60},
                      SafeAreaCase{"at scale 2", 4096, 3072, engine::Rect(200, 100, 3696, 2872), 100, 50, 100, 50}),
    [](const ::testing::TestParamInfo<SafeAreaCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(DialogControllerTest, ModulesAreAddedByTemplateNameAndTerminatedBeforeTheScreen) {
    DialogTestScreen* screen =
        ShowActive<DialogTestScreen>(TestScreenSetup().WithModules({ModuleTemplate("Badge"), ModuleTemplate("Bare", false)}));
    ASSERT_NE(screen, nullptr);
    auto* first = screen->AddModule<DialogTestModule>("Badge", screen->transform(), engine::Vector3(10, 20, 0));
    auto* second = screen->AddModule<DialogTestModule>("Badge", screen->transform(), engine::Vector3(30, 40, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(screen->ModuleCount(), 2);
    EXPECT_EQ(first->Parent, screen);
    EXPECT_EQ(first->gameObject()->name(), "Badge");
    EXPECT_EQ(second->Rect->anchoredPosition(), engine::Vector2(30, 40));

    EXPECT_EQ(screen->AddModule<DialogTestModule>("Missing", screen->transform(), engine::Vector3()), nullptr);
    EXPECT_TRUE(log.Contains("Dialog Module: Missing was not found."));
    EXPECT_EQ(screen->AddModule<DialogTestModule>("Bare", screen->transform(), engine::Vector3()), nullptr);
    EXPECT_TRUE(log.Contains("Dialog Module: Bare does not have a ModuleController."));
    Step();
    EXPECT_EQ(screen->transform()->Find("Bare"), nullptr);  // the copy without a module is destroyed
    EXPECT_EQ(screen->ModuleCount(), 2);

    events.clear();
    dialogs->Remove<DialogTestScreen>();
    EXPECT_EQ(events, (std::vector<std::string>{"DialogTestScreen#0 exit", "Badge terminate", "Badge terminate",
                                                "DialogTestScreen#0 terminate"}));
}

TEST_F(DialogControllerTest, DestroyedModulesAreNotTerminated) {
    DialogTestScreen* screen = ShowActive<DialogTestScreen>(TestScreenSetup().WithModules({ModuleTemplate("Badge")}));
    auto* first = screen->AddModule<DialogTestModule>("Badge", screen->transform(), engine::Vector3());
    screen->AddModule<DialogTestModule>("Badge", screen->transform(), engine::Vector3());
    screen->DestroyModule(first);
    EXPECT_EQ(screen->ModuleCount(), 1);
    screen->DestroyAllModules();
    EXPECT_EQ(screen->ModuleCount(), 0);
    events.clear();
    dialogs->Remove<DialogTestScreen>();
    EXPECT_EQ(events, (std::vector<std::string>{"DialogTestScreen#0 exit", "DialogTestScreen#0 terminate"}));
}

TEST_F(DialogControllerTest, AnimationsMoveAndFadeTheirTargetsAndFinishAtOnceWithoutOne) {
    DialogTestScreen* screen = ShowActive<DialogTestScreen>();
    ASSERT_NE(screen, nullptr);
    auto* panel = engine::RectTransform::Create("Panel", screen->transform());
    auto* image = panel->gameObject()->AddComponent<engine::Image>();
    auto* label = engine::RectTransform::Create("Label", panel)->gameObject()->AddComponent<engine::Text>();
    label->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

    int ended = 0;
    EXPECT_EQ(screen->SlideUp(nullptr, 100.0f, 0.5f, [&] { ++ended; }), nullptr);
    EXPECT_EQ(screen->FadeContents(nullptr, 1.0f, 0.0f, 0.5f, [&] { ++ended; }), nullptr);
    EXPECT_EQ(ended, 2);

    auto slide = screen->SlideLeft(panel->gameObject(), 300.0f, 0.5f, [&] { ++ended; });
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->Tag(), "Instant UI Move By Clip");
    EXPECT_NE(screen->FadeContents(panel->gameObject(), 1.0f, 0.0f, 0.5f), nullptr);
    StepSeconds(0.6f);
    EXPECT_EQ(ended, 3);
    EXPECT_NEAR(panel->anchoredPosition().x, -300.0f, 1e-3f);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-5f);
    EXPECT_NEAR(label->color().a, 0.0f, 1e-5f);

    screen->AlphaContentsInstant(panel->gameObject(), 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_EQ(label->color(), engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    screen->MoveBy(panel->gameObject(), engine::Vector3(0.0f, 25.0f, 0.0f));
    EXPECT_EQ(panel->anchoredPosition(), engine::Vector2(-300.0f, 25.0f));
    screen->MoveTo(panel, engine::Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_EQ(panel->anchoredPosition(), engine::Vector2(5.0f, 6.0f));
}

}  // namespace
