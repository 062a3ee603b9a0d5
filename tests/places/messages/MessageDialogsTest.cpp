// The message and question screens through their buttons: the close action once before Exited,
// the answer before the removal, a second message or question waiting for the first (also one
// shown from the first one's own action), and the hidden debug taps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "places/messages/ConfirmMessageSetup.h"
#include "places/messages/ConfirmMessage_Ctrl.h"
#include "places/messages/GenericMessageSetup.h"
#include "places/messages/GenericMessage_Ctrl.h"
#include "tests/places/dialogs/DialogTestKit.h"

namespace messagedialogstest {

class MessageDialogsTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        ASSERT_TRUE(StartDialogs());
    }

    // Presses the element by name, as the runner's press does; then lets two frames pass.
    void Press(const std::string& name) {
        // PressNamed fills this in when it cannot press the element, and the text becomes the
        // failure message.
        std::string why;
        // A failed ASSERT leaves just this helper and not the calling test, so the test's later
        // checks still run and may fail as a result.
        ASSERT_TRUE(engine::EventSystem::current()->PressNamed(name, why)) << why;
        Step(2);
    }

    void ShowMessage(const std::string& title, std::function<void()> onClose) {
        dialogs->Show<GenericMessage_Ctrl>(DialogManager::kDefaultCanvasId,
                                           std::make_shared<GenericMessageSetup>(title, title + " text", std::move(onClose)));
    }
    void Ask(const std::string& title, std::function<void(bool)> onAnswer) {
        dialogs->Show<ConfirmMessage_Ctrl>(DialogManager::kDefaultCanvasId,
                                           std::make_shared<ConfirmMessageSetup>(title, title + "?", std::move(onAnswer)));
    }

    std::string MessageTitle() {
        // Looks for the active dialog, so a message that is still entering or already leaving
        // gives \"(none)\", as does one without a title.
        auto* message = dialogs->GetActiveDialog<GenericMessage_Ctrl>();
        return message != nullptr && message->Title ? message->Title->text() : std::string("(none)");
    }
    std::string QuestionTitle() {
        auto* question = dialogs->GetActiveDialog<ConfirmMessage_Ctrl>();
        return question != nullptr && question->Title ? question->Title->text() : std::string("(none)");
    }

    // A member, so that callbacks that run during later frames can still add to it; the entries
    // show the sequence in which things happened.
    std::vector<std::string> order;
};

TEST_F(MessageDialogsTest, ClosingAMessageRunsItsActionOnceBeforeExitedIsReported) {
    ShowMessage("Saved", [this] {
        // GetDialog rather than GetActiveDialog, because by now the message is in the Removing
        // state and no longer counts as active.
        auto* message = dialogs->GetDialog<GenericMessage_Ctrl>();
        order.push_back(std::string("close while ") + EnumUtils::ToString(message->State()));
    });
    Step(4);
    ASSERT_EQ(MessageTitle(), "Saved");
    EXPECT_EQ(dialogs->GetActiveDialog<GenericMessage_Ctrl>()->Message->text(), "Saved text");
    // Added once the message is open, next to the close action given with its setup. Both write to
    // the same list, so their order can be compared.
    dialogs->GetDialog<GenericMessage_Ctrl>()->ExitCompleteActions.push_back(
        [this](AsyncResult) { order.push_back("exited"); });

    Press("CloseButton");
    Step(2);
    // Comparing the whole list also catches a close action that runs twice, which a search for the
    // entry would miss.
    EXPECT_EQ(order, (std::vector<std::string>{"close while Removing", "exited"}));
    EXPECT_EQ(Instances<GenericMessage_Ctrl>(), 0) << "a closed message is removed";
}

TEST_F(MessageDialogsTest, AnsweringRunsTheCallbackWithTheAnswerBeforeTheRemovalStarts) {
    struct Case {
        const char* button;
        bool answer;
    };
    for (const Case c : {Case{"OkButton", true}, Case{"CancelButton", false}}) {
        SCOPED_TRACE(c.button);
        // The callback holds this and the string below by reference. The question is answered and
        // removed before the loop body ends, so neither goes out of scope while the callback can
        // still run.
        std::vector<bool> answers;
        std::string stateAtAnswer;
        Ask("Quit", [&](bool ok) {
            answers.push_back(ok);
            stateAtAnswer = EnumUtils::ToString(dialogs->GetDialog<ConfirmMessage_Ctrl>()->State());
        });
        Step(4);
        ASSERT_EQ(QuestionTitle(), "Quit");
        Press(c.button);
        Step(2);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // Unlike a message's close action, which sees Removing, the answer arrives while the
        // question is still Active.
        EXPECT_EQ(stateAtAnswer, "Active");
        EXPECT_EQ(Instances<ConfirmMessage_Ctrl>(), 0);
    }
}

TEST_F(MessageDialogsTest, ASecondMessageWaitsUntilTheFirstIsClosed) {
    ShowMessage("First", [this] { order.push_back("first closed"); });
    Step(4);
    // The type is already on screen, so the second setup is held back: the open message must not
    // take over its title, and the waiting count goes up to 1.
    ShowMessage("Second", [this] { order.push_back("second closed"); });
    Step(4);
    EXPECT_EQ(MessageTitle(), "First") << "the open message keeps its texts";
    EXPECT_EQ(GenericMessage_Ctrl::WaitingCount(), 1);

    Press("CloseButton");
    // Leaves time for the first message to go and for the second to enter, since MessageTitle sees
    // nothing until the new one is active.
    Step(4);
    EXPECT_EQ(order, std::vector<std::string>{"first closed"});
    EXPECT_EQ(MessageTitle(), "Second");
    Press("CloseButton");
    Step(4);
    EXPECT_EQ(order, (std::vector<std::string>{"first closed", "second closed"}));
    EXPECT_EQ(Instances<GenericMessage_Ctrl>(), 0);
    // The count is static and not tied to one message, so an entry left behind would outlive the
    // dialog.
    EXPECT_EQ(GenericMessage_Ctrl::WaitingCount(), 0);
}

TEST_F(MessageDialogsTest, ASecondQuestionWaitsAndEachCallerHearsItsOwnAnswer) {
    std::vector<std::string> answers;
    // The name in front of the answer shows whose callback ran. Were the two mixed up, the first
    // press would record \"photos yes\".
    Ask("Camera", [&](bool ok) { answers.push_back(std::string("camera ") + (ok ? "yes" : "no")); });
    Step(4);
    Ask("Photos", [&](bool ok) { answers.push_back(std::string("photos ") + (ok ? "yes" : "no")); });
    Step(4);
    EXPECT_EQ(QuestionTitle(), "Camera");

    Press("OkButton");
    Step(4);
    EXPECT_EQ(answers, std::vector<std::string>{"camera yes"});
    EXPECT_EQ(QuestionTitle(), "Photos");
    // Answers the second question differently from the first, so an answer carried over from
    // \"Camera\" would show up here.
    Press("CancelButton");
    Step(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"camera yes", "photos no"}));
    EXPECT_EQ(Instances<ConfirmMessage_Ctrl>(), 0);
}

TEST_F(MessageDialogsTest, AMessageShownFromTheCloseActionOfAnotherIsShownAfterIt) {
    ShowMessage("Denied", [this] {
        order.push_back("denied closed");
        // Show is called while \"Denied\" is still being closed. The new message has to outlast
        // that removal instead of being dropped with it or shown in the dialog that is going away.
        ShowMessage("Settings", [this] { order.push_back("settings closed"); });
    });
    Step(4);
    Press("CloseButton");
    Step(4);
    EXPECT_EQ(MessageTitle(), "Settings");
    Press("CloseButton");
    Step(4);
    EXPECT_EQ(order, (std::vector<std::string>{"denied closed", "settings closed"}));

    // The same for a question asked from an answer.
    std::vector<bool> answers;
    Ask("Once", [&](bool ok) {
        answers.push_back(ok);
        // The inner callback refers to the test's own vector and not to the outer callback, so it
        // stays valid after the outer one is gone.
        Ask("Twice", [&](bool again) { answers.push_back(again); });
    });
    Step(4);
    Press("OkButton");
    Step(4);
    EXPECT_EQ(QuestionTitle(), "Twice");
    Press("CancelButton");
    Step(4);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(MessageDialogsTest, FourDebugTapsWithinTwoSecondsOpenTheDebugView) {
    struct Case {
        const char* name;
        // Just the gaps between taps matter, so the first is 0. The third case adds up to 3 * 0.7
        // = 2.1 s from the first tap to the last, and the frames run by Press add a little more.
        std::vector<float> pauses;  // seconds before each tap
        bool opens;
    };
    const Case cases[] = {
        {"four quick taps", {0.0f, 0.3f, 0.3f, 0.3f}, true},
        {"three quick, a pause of 2 s, one", {0.0f, 0.2f, 0.2f, 2.0f}, false},
        {"four taps over 2.1 s", {0.0f, 0.7f, 0.7f, 0.7f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowMessage("Debug", {});
        Step(4);
        GenericMessage_Ctrl* message = dialogs->GetActiveDialog<GenericMessage_Ctrl>();
        ASSERT_NE(message, nullptr);
        ASSERT_TRUE(message->DebugViewer);
        EXPECT_FALSE(message->DebugViewer->activeSelf());
        for (float pause : c.pauses) {
            // A pause of 0 steps no time at all, so the first tap comes right after the checks
            // above.
            if (pause > 0.0f) StepSeconds(pause);
            Press("DebugTapArea");
        }
        EXPECT_EQ(message->DebugViewer->activeSelf(), c.opens);
        // Closing the message lets the next case open a new one, whose debug view is again
        // expected to start hidden.
        Press("CloseButton");
        Step(4);
    }
}

}  // namespace messagedialogstest
