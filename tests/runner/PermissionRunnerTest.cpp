// petapp's permissions on the headless device: a request whose explanation is accepted and whose
// system question is refused, the start-up chain, and the option's bad values.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Drives the whole petapp process and judges it from outside: each test hands it options and
// usually a script, then checks the exit status and searches the captured output for log lines.
// Tests that ask for a permission begin with this wait, so that no request is made before start-up
// has finished. The answers of the device come from --permission options, and the script plays the
// user by pressing the dialogs' buttons.
const char* kUntilStarted = "until \"[StartMgr] StartUp Successful.\" 20\n";

// Fixes the clock with --now, so a run does not depend on the day it is made. The caller's options
// go before --script.
std::string PermissionRun(const std::string& options) {
    return "--data '" + MakeTempDir("permissions") + "' --now 2026-12-24T08:00:00Z " + options + " --script -";
}

TEST(PermissionRunner, AnAcceptedExplanationAsksTheSystemAndTheRefusalReachesTheCaller) {
    // The button is pressed only after the dialog has logged its set-up and three more frames have
    // run.
    const std::string script = std::string(kUntilStarted) +
                               "permission ask camera\n"
                               "until \"ConfirmMessage_CtrlInit Complete.\" 3\n"
                               "frames 3\n"
                               "press \"OkButton\"\n"
                               "until \"[petapp] permission \" 3\n";
    ProcessResult run = RunPetapp(PermissionRun("--permission camera=asks-deny"), script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "PermissionsManager): Requesting CAMERA permission...")) << run.output;
    EXPECT_TRUE(Has(run, "OK to ask for device native permission android.permission.CAMERA")) << run.output;
    EXPECT_TRUE(Has(run, "PermissionsManager): Device native permission denied! android.permission.CAMERA")) << run.output;
    EXPECT_TRUE(Has(run, "[SaveMgr] Permission Denied: CAMERA")) << run.output;
    EXPECT_TRUE(Has(run, "[petapp] permission CAMERA DENIED")) << run.output;
}

TEST(PermissionRunner, TheStartupChainExplainsAsksAndSaysWhatARefusalMeans) {
    // Two closes are needed: the first ends the explanation, the second the message about the
    // refusal. The expect-not between them proves that the chain waits for the second one.
    const std::string script = std::string(kUntilStarted) +
                               "permission startup\n"
                               "until \"GenericMessage_CtrlInit Complete.\" 3\n"
                               "frames 3\n"
                               "ui\n"
                               "press \"CloseButton\"\n"
                               "until \"[SaveMgr] Permission Denied: PHOTOLIB\" 3\n"
                               "frames 5\n"
                               "expect-not \"[petapp] permission startup done\"\n"
                               "ui\n"
                               "press \"CloseButton\"\n"
                               "until \"[petapp] permission startup done\" 3\n";
    ProcessResult run = RunPetapp(PermissionRun("--permission photolib=asks-deny"), script);
    ASSERT_EQ(run.status, 0) << run.output;
    // The doubled backslashes match a literal backslash and n, because the ui listing prints line
    // breaks escaped.
    EXPECT_TRUE(Has(run, "text=\"This app needs permission to use this feature.\\n\\nOpen the Settings app.\\n"
                         "Find this app in the list and tap it.\\n\\nSwitch on the camera and photos.\\n\""))
        << run.output;
    EXPECT_TRUE(Has(run, "[Permissions] android.permission.CAMERA granted")) << run.output;
    // The option's photolib is the storage permission in Android's terms.
    EXPECT_TRUE(Has(run, "[Permissions] android.permission.WRITE_EXTERNAL_STORAGE denied")) << run.output;
    EXPECT_TRUE(Has(run, "text=\"Some fun things won't work without this permission.")) << run.output;
    EXPECT_TRUE(Has(run, "text=\"Ask a grown-up!\"")) << run.output;
}

TEST(PermissionRunner, WithBothGrantedTheChainEndsAtOnce) {
    // A plain expect follows the command without a wait, so the chain must already be done by
    // then.
    const std::string script = std::string(kUntilStarted) + "permission startup\nexpect \"[petapp] permission startup done\"\n";
    ProcessResult run =
        RunPetapp(PermissionRun("--permission camera=granted --permission photolib=granted"), script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(Has(run, "GenericMessage_Ctrl")) << run.output;
}

TEST(PermissionRunner, BadSettingsAndWordsAreRefused) {
    // One case each for a missing value, an unknown permission and an unknown answer.
    for (const char* option : {"--permission camera", "--permission speaker=granted", "--permission camera=perhaps"}) {
        ProcessResult run = RunPetapp(std::string(option) + " --frames 1");
        EXPECT_EQ(run.status, 2) << option << "\n" << run.output;
    }
    // An unknown permission in the script gives the same status as a bad option.
    ProcessResult run = RunPetapp("--frames 1 --script -", "permission ask speaker\n");
    EXPECT_EQ(run.status, 2) << run.output;
}

}  // namespace
