// petapp runs of the quit question on the title (the back key asks once, a no lets it ask again,
// a yes ends the run with status 0), of the back key going back where the back button is shown,
// and of press-label.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Plays scripts of back keys and button presses against petapp and judges them by exit status and
// by how often a log line appears. Two of the tests begin their scripts with this prefix, which
// waits for the title's controller and gives it two more frames before any key is sent. The
// place-change test waits for start-up and for transitions instead.
const char* kUntilTheTitle = "until \"Landing_CtrlInit Complete. State is: Initializing\" 20\nframes 2\n";

TEST(MessagesRunner, TheBackKeyAsksOnceANoLetsItAskAgainAndAYesEndsTheRun) {
    // The last expect looks for a text that should never be printed. It is reached only if the run
    // outlives the yes, and then it spoils the status 0 checked below.
    const std::string script = std::string(kUntilTheTitle) +
                               "key back\nframes 3\n"
                               "expect \"ConfirmMessage_CtrlInit Complete\"\n"
                               "ui\n"
                               "key back\nframes 3\n"
                               "press \"CancelButton\"\nframes 3\n"
                               "dialogs\n"
                               "key back\nframes 3\n"
                               "press \"OkButton\"\nframes 5\n"
                               "expect \"the run went on after the yes\"\n";
    ProcessResult run = RunPetapp("--log-frames --data '" + MakeTempDir("data") + "' --script -", script);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "text=\"Leaving so soon?\"")) << run.output;
    // Three back keys give two questions: the first opens one, the second finds it open, and the
    // third asks again after the cancel.
    EXPECT_EQ(CountOf(run.output, "ConfirmMessage_CtrlInit Complete"), 2)
        << "the second back key asks nothing while the question is open\n" << run.output;
    EXPECT_FALSE(Has(run, "A question waits")) << run.output;
    const size_t listing = run.output.find("CURRENT DIALOGS");
    ASSERT_NE(listing, std::string::npos) << run.output;
    // Only the dialog listing is searched, up to the next line starting with "[", because the log
    // before it already holds the controller's name. If no such line follows, the huge count makes
    // substr run to the end.
    EXPECT_EQ(run.output.substr(listing, run.output.find("\n[", listing) - listing).find("ConfirmMessage_Ctrl"),
              std::string::npos)
        << "a no removes the question\n" << run.output;
}

TEST(MessagesRunner, WhereTheBackButtonIsShownTheBackKeyGoesBackAndOnTheTitleItAsks) {
    const std::string script =
        "until \"[StartMgr] StartUp Successful.\" 20\n"
        "goto \"PetInventory\"\n"
        "until \"[LocationMgr] Location Transition Complete\" 30\n"
        "seconds 1\n"
        "key back\nframes 3\n"
        "expect \"Back Button Pressed\"\n"
        "expect-not \"ConfirmMessage_CtrlInit Complete\"\n"
        "until \"Landing_CtrlInit Complete\" 30\n"
        "until \"[LocationMgr] Location Transition Complete\" 30\n"
        "seconds 1\n"
        "place\n"
        "key back\nframes 3\n"
        "expect \"ConfirmMessage_CtrlInit Complete\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -", script);
    EXPECT_EQ(run.status, 0) << run.output;
    // Two back keys were sent: one must act as the back button, the other must open the question.
    EXPECT_EQ(CountOf(run.output, "Back Button Pressed"), 1) << run.output;
    EXPECT_EQ(CountOf(run.output, "ConfirmMessage_CtrlInit Complete"), 1) << run.output;
}

TEST(MessagesRunner, PressLabelPressesTheInteractableElementWithThatText) {
    // The 119 and 1 frames pin the completion to the 120th frame after the press.
    ProcessResult demo = RunPetapp("--data '" + MakeTempDir("data") + "' --script -",
                                   std::string(kUntilTheTitle) +
                                       "load \"TweenDemo\"\nframes 3\npress-label \"InstantPlay\"\nframes 119\n"
                                       "expect-not \"COMPLETE!!! - \"\nframes 1\nexpect \"COMPLETE!!! - \"\n");
    EXPECT_EQ(demo.status, 0) << demo.output;

    struct Case {
        const char* line;
        int status;
        const char* why;
    };
    // Status 1 is for a well-formed line that fails when it runs, status 2 for a line that is
    // malformed.
    for (const Case c : {
             Case{"press-label \"Leaving so soon?\"", 1, "the element labelled \"Leaving so soon?\" is not interactable"},
             Case{"press-label \"Nothing says this\"", 1, "no active UI element labelled \"Nothing says this\""},
             Case{"press-label Unquoted", 2, "press-label needs one quoted text"},
         }) {
        SCOPED_TRACE(c.line);
        // The back key opens the question first, so its title is on screen and the first case
        // fails for not being interactable, not for being absent.
        ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -",
                                      std::string(kUntilTheTitle) + "key back\nframes 3\n" + c.line + "\n");
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_TRUE(Has(run, c.why)) << run.output;
    }
}

}  // namespace
