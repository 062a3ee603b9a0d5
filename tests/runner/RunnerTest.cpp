/*
 * Checks the runner from the inside and from the outside. The first tests call the option and
 * script parsers directly and look at the parsed values or the error text; the later ones start
 * petapp through RunPetapp and judge it by its exit status and output. The statuses are 0 when the
 * script ran through, 1 when one of its lines failed, and 2 when the options, the script or the
 * scene were refused.
 */
#include <gtest/gtest.h>

#include "engine/console/OptionTable.h"
#include "runner/Options.h"
#include "runner/Script.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// The parser expects a full argv, so the program name goes in front. `args` is a copy, so the
// caller's vector stays as it was and `args[0]` in a failure message still names the option under
// test.
bool Parse(std::vector<const char*> args, RunnerOptions& out, std::string& error) {
    args.insert(args.begin(), "petapp");
    return ParseRunnerOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(RunnerOptions, ParsesEveryOption) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--data", "/tmp/d", "--script", "s.txt", "--frames", "5", "--screen", "1334x750",
                       "--language", "fr", "--country", "FR", "--now", "2026-12-24T08:00:00Z", "--seed", "7",
                       "--log-frames", "--log-gestures", "--fail-manager", "DataManager"},
                      o, error))
        << error;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(*o.frames, 5);
    EXPECT_EQ(o.screenWidth, 1334);
    EXPECT_EQ(o.screenHeight, 750);
    EXPECT_EQ(o.language, "fr");
    EXPECT_EQ(o.country, "FR");
    EXPECT_EQ(o.now, "2026-12-24T08:00:00Z");
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_TRUE(o.logFrames);
    // These two are read back by name from engine::OptionTable, which is reached without the
    // RunnerOptions object, so their values don't belong to `o`.
    EXPECT_EQ(engine::OptionTable::Value("--log-gestures"), "");
    EXPECT_EQ(engine::OptionTable::Value("--fail-manager"), "DataManager");
}

TEST(RunnerOptions, RefusesBadOptions) {
    // Each row breaks one rule: a missing value, a value that is no number, a negative count, a
    // size without its `x`, a width of zero, a size without digits, a negative seed, and an
    // unknown option.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"}, {"--frames", "x"}, {"--frames", "-1"}, {"--screen", "100"}, {"--screen", "0x10"},
        {"--screen", "axb"}, {"--seed", "-3"}, {"--bogus"},
    };
    for (auto& args : bad) {
        RunnerOptions o;
        // A new string for each row, so text found in it must come from this call and not from the
        // row before.
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(RunnerScript, ParsesCommandsAndComments) {
    std::vector<ScriptLine> lines;
    std::string error;
    // The text holds a comment line, an empty line and a comment after a command. None of them
    // gives an entry, which leaves 15 commands.
    ASSERT_TRUE(ParseScript("# start\nframes 3\n\nseconds 1.5\nuntil \"A \\\"b\\\" c\" 10\nexpect \"x\" # note\n"
                            "expect-not \"y\"\ntouch down 1 10 20\ntap 5 6\ndrag 0 0 100 0 0.5\nkey back\n"
                            "press \"Button\"\nui\ntree\npause\nresume\nquit\n",
                            lines, error))
        << error;
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0].command->name, "frames");
    EXPECT_EQ(lines[0].line, 2);
    // The escaped quotes arrive without their backslashes, and the argument remembers that it was
    // quoted. That matters because `until` refuses a bare word, as the list of bad lines below
    // shows.
    EXPECT_EQ(lines[2].args[0], "A \"b\" c");
    EXPECT_TRUE(lines[2].args.quoted(0));
    // NumberOr returns its second argument when there is no number, so a fallback of 0 can't be
    // mistaken for the expected 10.
    EXPECT_DOUBLE_EQ(lines[2].args.NumberOr(1, 0), 10.0);
    EXPECT_EQ(lines[3].args[0], "x");
    EXPECT_EQ(lines[5].command->name, "touch");
    EXPECT_EQ(lines[5].args[0], "down");
    // The arguments of `touch down 1 10 20` are counted from 0 after the command's name, so index
    // 3 is the last one, 20.
    EXPECT_DOUBLE_EQ(lines[5].args.NumberOr(3, 0), 20.0);
    EXPECT_EQ(lines[8].command->name, "key");
    EXPECT_EQ(lines[9].args[0], "Button");
}

// Walks the registered commands and options themselves, so one added later is checked without a
// change here. A command needs its whole usage text in the help, an option only its name.
TEST(RunnerScript, EveryCommandIsInTheHelp) {
    std::string usage = RunnerUsage();
    for (const engine::Command* c : engine::CommandTable::All()) {
        EXPECT_FALSE(c->usage.empty()) << c->name;
        EXPECT_NE(usage.find(c->usage), std::string::npos) << c->name;
    }
    for (const engine::Option* o : engine::OptionTable::All()) EXPECT_NE(usage.find(o->name), std::string::npos);
}

TEST(RunnerScript, RefusesBadLinesWithTheirNumber) {
    // The lines cover missing, surplus and non-numeric arguments, text without quotes or with an
    // unclosed one, words outside a command's choices, an unknown command and a negative time.
    const std::vector<std::string> bad = {"frames", "frames x", "until nothing", "until \"open", "expect \"a\" \"b\"",
                                          "touch sideways 0 1 2", "tap 1", "drag 1 2 3 4", "key home", "jump",
                                          "tree now", "seconds -1"};
    for (auto& line : bad) {
        std::vector<ScriptLine> lines;
        std::string error;
        EXPECT_FALSE(ParseScript("frames 1\n" + line + "\n", lines, error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(RunnerProcessTest, ExitStatusesAndOutput) {
    std::string data = MakeTempDir("data");
    auto ok = RunPetapp("--data '" + data + "' --script -", "frames 5\ntree\nexpect-not \"never logged\"\n");
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("Scene \"Main\""), std::string::npos) << ok.output;

    // The script parses, so the run starts and fails at its second line. The message gives the
    // line's number in the script.
    auto failed = RunPetapp("--data '" + data + "' --script -", "frames 1\nexpect \"never logged\"\n");
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_NE(failed.output.find("line 2 failed"), std::string::npos) << failed.output;

    // An `until` whose text doesn't appear within its limit is a failed line like any other, so
    // the run ends with 1 and doesn't wait forever.
    auto timedOut = RunPetapp("--data '" + data + "' --script -", "until \"never logged\" 0.5\n");
    EXPECT_EQ(timedOut.status, 1) << timedOut.output;

    // Status 2 covers what can't be run as asked: an unknown option, a script file that can't be
    // opened, a script with an unknown command, and a scene that doesn't exist.
    EXPECT_EQ(RunPetapp("--bogus").status, 2);
    EXPECT_EQ(RunPetapp("--script /nonexistent/script.txt").status, 2);
    EXPECT_EQ(RunPetapp("--data '" + data + "' --script -", "jump\n").status, 2);
    EXPECT_EQ(RunPetapp("--data '" + data + "' --scene NoSuchScene --frames 1").status, 2);
    auto help = RunPetapp("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: petapp"), std::string::npos);
}

TEST(RunnerProcessTest, FramesOptionRunsWithoutScript) {
    std::string data = MakeTempDir("frames");
    // Without a script the frame count alone has to end the run, otherwise RunPetapp would go on
    // waiting for the pipe to close.
    auto r = RunPetapp("--data '" + data + "' --frames 3 --log-frames");
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace

namespace {

TEST(RunnerProcessTest, TapsAndDragsBecomeGestureEvents) {
    std::string data = MakeTempDir("gestures");
    // This script is read from a file in the source tree, found through a path set at compile
    // time, so the test doesn't depend on the working directory.
    auto r = RunPetapp("--data '" + data + "' --log-gestures --script '" + std::string(PETAPP_SOURCE_DIR) +
                       "/tests/runner/gestures.txt'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[Input] Tap finger 0 at (1024.0, 700.0)"), std::string::npos);
}

TEST(RunnerProcessTest, StartUpSucceedsAndAFailingManagerStopsIt) {
    std::string data = MakeTempDir("startup");
    auto ok = RunPetapp("--data '" + data + "'");  // the default scenario
    EXPECT_EQ(ok.status, 0) << ok.output;
    auto layer = ok.output.find("[MgrDirector] Initialize Layer: 1 - Core");
    auto success = ok.output.find("[StartMgr] StartUp Successful.");
    ASSERT_NE(layer, std::string::npos) << ok.output;
    ASSERT_NE(success, std::string::npos) << ok.output;
    // Both positions were checked against npos first, so this compares two real lines: the Core
    // layer must be announced before start-up is reported as successful.
    EXPECT_LT(layer, success);

    // The status is 0 although start-up fails, because it tells whether the script's lines held,
    // and this script waits for the failure. The two further seconds give a success message that
    // came late the time to show up before `expect-not` looks for it.
    auto failed = RunPetapp("--data '" + data + "' --fail-manager SoundManager --script -",
                            "until \"[StartMgr] StartUp Failed during: Initialization\" 20\n"
                            "seconds 2\n"
                            "expect-not \"StartUp Successful\"\n");
    EXPECT_EQ(failed.status, 0) << failed.output;
    EXPECT_NE(failed.output.find("SoundManager Failed Initialization"), std::string::npos);
}

}  // namespace
