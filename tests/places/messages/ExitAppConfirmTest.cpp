// The back key turned into the quit question: once while it is open, again after a no, quitting
// after a yes, and not at all while a shown back button takes the key.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "places/messages/ConfirmMessage_Ctrl.h"
#include "places/messages/ExitAppConfirm.h"
#include "places/widgets/StandardButton.h"
#include "places/widgets/StandardButtonTemplate.h"
#include "places/widgets/UIBackButton.h"
#include "tests/places/dialogs/DialogTestKit.h"

namespace exitappconfirmtest {

class ExitAppConfirmTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(StartDialogs());
        confirm = engine::GameObject::Create("ExitAppConfirm")->AddComponent<ExitAppConfirm>();
        Step();
    }
    void TearDown() override {
        // The quit request is kept statically by Application, so without a reset a yes in one test
        // would still be seen by the next.
        engine::Application::Reset();
        DialogFixture::TearDown();
    }
    void BackKey() {
        // The key is only queued here; it takes the frames below for it to be handled and for a
        // question to appear.
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        Step(3);
    }
    int Questions() const { return Instances<ConfirmMessage_Ctrl>(); }
    UIBackButton* AddBackButton() {
        engine::Canvas* canvas = engine::Canvas::Create("BackCanvas");
        StandardButton* button = StandardButtonTemplate::Build("BackButton", canvas->transform(), StandardColor::Gold,
                                                               ButtonIcon::Back, engine::Vector2(200.0f, 200.0f));
        return button->gameObject()->AddComponent<UIBackButton>();
    }

    ExitAppConfirm* confirm = nullptr;
};

TEST_F(ExitAppConfirmTest, ASecondKeyWhileTheQuestionIsOpenAsksNothingMoreAndANoLetsItAskAgain) {
    BackKey();
    ASSERT_TRUE(confirm->Confirming());
    EXPECT_EQ(Questions(), 1);
    BackKey();
    EXPECT_EQ(Questions(), 1);
    // The answer goes straight to the component, without a press on the card, so this covers its
    // own state: a no clears Confirming and requests no quit.
    confirm->OnConfirmMessage(false);
    EXPECT_FALSE(confirm->Confirming());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    confirm->TriggerExitApp();
    EXPECT_TRUE(confirm->Confirming());
    confirm->OnConfirmMessage(true);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::ExitCode(), 0);
}

TEST_F(ExitAppConfirmTest, AShownBackButtonTakesTheKeyAndAHiddenOrSwitchedOffOneLeavesItToTheQuestion) {
    UIBackButton* back = AddBackButton();
    // Gives the new button a frame to become active before the key arrives.
    Step();
    BackKey();
    EXPECT_FALSE(confirm->Confirming()) << "an active back button takes the key";
    EXPECT_EQ(Questions(), 0);

    back->gameObject()->SetActive(false);
    BackKey();
    EXPECT_TRUE(confirm->Confirming()) << "a hidden back button leaves the key to the question";
    // Ends the open question, so that the last check cannot pass on a Confirming left over from
    // this one.
    confirm->OnConfirmMessage(false);

    back->gameObject()->SetActive(true);
    // Here the object is active and just the component is off, the second way in which a back
    // button gives up the key.
    back->SetEnabled(false);
    Step();
    BackKey();
    EXPECT_TRUE(confirm->Confirming()) << "a disabled back button leaves the key to the question";
}

}  // namespace exitappconfirmtest
