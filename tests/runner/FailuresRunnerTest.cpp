// petapp's failures: each bad option, script line or name prints one line with its reason (the
// valid names where there are some) and the status it ends with, never the whole help.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// Needed by cases whose reason only shows once start-up is over, such as an unknown place or an
// inactive object.
const char* const kFailStarted = "until \"[StartMgr] StartUp Successful.\" 20\n";

// The output's lines that hold `text`.
int LinesWith(const std::string& output, const std::string& text) {
    // Counts lines and not occurrences: a line that holds the text twice adds one. A last line
    // without a newline is counted too.
    int n = 0;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

// These faults are found while the options and the script are read, before the first frame, which
// is why they end with status 2 and not the 1 of a line that fails while running.
TEST(FailuresRunner, BadOptionsAndScriptsPrintOneLineAndExitTwo) {
    const std::string dir = MakeTempDir("failopts");
    // A plain file serves two cases: as the data folder itself, and as the parent of a folder that
    // cannot be made.
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/file", "a file where a folder should be"));
    struct Case {
        std::string args, script, reason;
    };
    // Several values sit one past a limit: finger 10 where 9 is the highest, width 16385 where
    // 16384 is. Others are far out, such as 3000000000, which does not fit a signed 32-bit integer
    // and must be refused rather than wrapped. Reasons that end in an open list pin only its
    // beginning, so names added later do not break them. "Jump" is refused as a kind before any
    // pet is looked for.
    const Case cases[] = {
        {"--windw", "", "unknown option '--windw': did you mean --window?"},
        {"--screen 0x0", "", "--screen: the sizes must be positive, not '0x0'"},
        {"--screen 20000x10", "", "--screen: the sizes must be at most 16384"},
        {"--scene Nowhere --frames 1", "", "--scene: no scene is registered as 'Nowhere' (scenes: "},
        {"--language xx", "", "--language: unknown language 'xx' (the shipped texts: en, en --country GB, "},
        {"--fail-manager NoManager", "", "'NoManager' is no manager of the start-up (StartManager, InputManager, "},
        {"--data '" + dir + "/file'", "", "--data: '" + dir + "/file' is not a folder"},
        {"--data '" + dir + "/file/below'", "", "--data: cannot make the folder '" + dir + "/file/below'"},
        {"--script -", "frames 3000000000\n", "frames: needs one whole number of frames from 0 to 10000000"},
        {"--script -", "seconds 1e12\n", "seconds: S must be a number of seconds from 0 to 166667"},
        {"--script -", "until \"x\" 1e12\n", "until's limit must be positive seconds, at most 166666"},
        {"--script -", "touch down 3000000000 0 0\n", "FINGER must be a whole number from 0 to 9"},
        {"--script -", "touch down 10 0 0\n", "FINGER must be a whole number from 0 to 9"},
        {"--script -", "drag 0 0 1 1 400000\n", "SECONDS must be a number of seconds from 0 to 166667"},
        {"--script -", "tap 1e300 0\n", "'1e300' is beyond any screen"},
        {"--script -", "capture \"x.png\" 16385 100\n", "whole numbers from 1 to 16384"},
        {"--script -", "key home\n", "unknown key 'home' (a-z, 0-9, up, down, left, right, space, return, escape, back)"},
        {"--script -", "frmaes 1\n", "unknown command 'frmaes': did you mean 'frames'?"},
        {"--script -", "camera zoom\n", "unknown camera word 'zoom' (close, open, save, switch)"},
        {"--script -", "drag-object \"A\" 1\n", "drag-object needs a quoted object"},
        {"--script -", "animate \"terrier\" Jump\n", "no kind \"Jump\" (Happy, PickUp, LookUp, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args + " " + c.script);
        ProcessResult r = RunPetapp(c.args, c.script);
        EXPECT_EQ(r.status, 2) << r.output;
        // Exactly one line, so a reason that is missing and one that is printed twice both fail.
        EXPECT_EQ(LinesWith(r.output, c.reason), 1) << r.output;
        EXPECT_EQ(LinesWith(r.output, "see petapp --help"), 1) << r.output;
        EXPECT_FALSE(Has(r, "usage: petapp")) << r.output;
        // Nothing ran: no frame, no start-up line.
        EXPECT_FALSE(Has(r, "[petapp] now ")) << r.output;
    }
}

TEST(FailuresRunner, ADataFolderWithoutWritePermissionIsRefusedBeforeTheRun) {
    // The superuser may write whatever the mode bits say, so the refusal could not be provoked.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    // The folder to lock is a child of the temporary one, so the parent keeps its normal
    // permissions.
    const std::string dir = MakeTempDir("failreadonly") + "/locked";
    ASSERT_TRUE(engine::Files::CreateDirectory(dir));
    // Mode 0555 lets the folder be listed and entered but not written, so only the write check can
    // refuse it.
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    // The mode is put back straight after the run, before the checks, so the folder can be deleted
    // whatever they find.
    ProcessResult r = RunPetapp("--data '" + dir + "' --frames 1");
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(LinesWith(r.output, "--data: the folder '" + dir + "' cannot be written"), 1) << r.output;
    EXPECT_FALSE(Has(r, "[petapp] now ")) << r.output;
}

// These scripts parse, so the run begins and the line fails when it is carried out: status 1 and a
// reason marked "failed: ".
TEST(FailuresRunner, LinesThatCannotDoTheirWorkFailWithTheReason) {
    const std::string dir = MakeTempDir("faillines");
    struct Case {
        std::string args, lines, reason;
    };
    // The five frames bring the scene up first, so the reason concerns the named thing and not a
    // scene that is still loading. "Happy" is a valid kind, so that line gets as far as looking
    // for the pet. In the drag case ProbeBox exists and only the target is unknown.
    const Case cases[] = {
        {"", std::string(kFailStarted) + "goto \"Nowhere\"", "there is no place \"Nowhere\" (places: "},
        {"", "frames 5\nbarcode \"" + dir + "/missing.png\"",
         "cannot read the picture \"" + dir + "/missing.png\": no such file, or it cannot be read"},
        {"", "frames 5\nbarcode \"" + dir + "\"", "cannot read the picture \"" + dir + "\""},
        {"", "frames 5\nstate \"Nothing\"", "no object is named \"Nothing\""},
        {"", "frames 5\nanimate \"terrier\" Happy", "no live pet \"terrier\""},
        {"", "frames 5\nobjects \"Nothing\"", "no component \"Nothing\" has a state printer (Animator, ArtOrganizer, AudioSource, "},
        {"", "frames 5\ntap-object \"Nothing\"", "no object is named \"Nothing\""},
        {"", std::string(kFailStarted) + "tap-object \"Splash\"", "\"Splash\" is inactive"},
        {"--scene AudioProbe", "frames 5\ntap-object \"Speaker\"", "\"Speaker\" is drawn by no enabled camera"},
        {"--scene PhysicsProbe --screen 100x1000", "frames 5\ntap-object \"ProbeTrigger\"", "\"ProbeTrigger\" is off the screen"},
        {"--scene PhysicsProbe", "frames 5\ndrag-object \"ProbeBox\" \"Nothing\"", "no object is named \"Nothing\""},
        {"--scene PhysicsProbe", "frames 5\nscreenshot \"" + dir + "/none/shot.png\"",
         "the folder '" + dir + "/none' does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The cases leave out the last newline, which is added here. Each run gets its own data
        // folder, so nothing saved by one case reaches the next.
        ProcessResult r = RunPetapp(c.args + " --data '" + MakeTempDir("faillinesdata") + "' --script -", c.lines + "\n");
        EXPECT_EQ(r.status, 1) << r.output;
        // The reason must follow "failed: " directly, which ties it to the failing line and not to
        // a warning with similar words.
        EXPECT_EQ(LinesWith(r.output, "failed: " + c.reason), 1) << r.output;
    }
}

}  // namespace
