// petapp's age gate on a set day: a pass typed on the pad's labels, a month that fails and clears,
// and a 16th birthday on the set day and on the next.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Runs petapp as a process with a temporary data folder and a fixed clock, feeds it a script, and
// judges the age gate by what the run prints and stores. Each script starts with this shared
// prologue, which waits for startup before asking for the gate and for the gate's init line before
// typing, then adds label presses built from digits. The six-digit strings are month, day and
// two-digit year, so 010190 becomes 1/1/1990.
const char* kStartAndShowGate =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "agegate\n"
    "until \"AgeGate_CtrlInit Complete.\" 5\n"
    "frames 2\n";

// press-label lines for the digits of `digits`.
std::string TypeLabels(const std::string& digits) {
    // One press per character, in typing order: "13" gives a press of 1, then a press of 3.
    std::string lines;
    for (char c : digits) {
        lines += "press-label \"";
        lines += c;
        lines += "\"\n";
    }
    return lines;
}

std::string ReadGateFile(const std::string& path) {
    // A file that cannot be opened yields an empty string, so the searches on the result fail.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AgeGateRunner, ADateOfBirthTypedOnThePadPassesAndIsStored) {
    const std::string data = MakeTempDir("agegate_pass");
    ProcessResult run = RunPetapp("--data '" + data + "' --now 2026-12-24T08:00:00Z --script -",
                                  std::string(kStartAndShowGate) + TypeLabels("010190") +
                                      "until \"[petapp] age gate: \" 3\nframes 3\ndialogs\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "\n1/1/1990\n")) << run.output;
    // Sixteen years before the set time is 2010-12-24 08:00, which is 7662 days and 8 hours, or
    // 7662.33 days, after 1/1/1990.
    EXPECT_TRUE(Has(run, "Age diff in days: 7662.33")) << run.output;
    EXPECT_TRUE(Has(run, "Passed Age gate.\n[petapp] age gate: true\n")) << run.output;
    EXPECT_FALSE(Has(run, "        AgeGate_Ctrl")) << run.output;  // removed after the pass
    const std::string prefs = ReadGateFile(data + "/PlayerPrefs.json");
    EXPECT_NE(prefs.find("\"AgeGate\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("12/24/2026 8:00:"), std::string::npos) << prefs;
}

TEST(AgeGateRunner, AMonthOfThirteenFailsAndClearsTheCells) {
    // The pause after 13 gives the cells time to clear; digits typed behind a leftover 13 would
    // make another date.
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("agegate_fail") + "' --now 2026-12-24T08:00:00Z --script -",
                                  std::string(kStartAndShowGate) + TypeLabels("13") + "seconds 1.5\n" +
                                      "expect-not \"[petapp] age gate\"\n" + TypeLabels("010190") +
                                      "until \"[petapp] age gate: \" 3\n");
    ASSERT_EQ(run.status, 0) << run.output;  // the six digits after the failure make a date of their own
    EXPECT_TRUE(Has(run, "\n1/1/1990\n")) << run.output;
    EXPECT_TRUE(Has(run, "[petapp] age gate: true")) << run.output;
}

TEST(AgeGateRunner, ASixteenthBirthdayOnTheSetDayPassesAndOneOnTheNextDayFails) {
    struct Case {
        const char* digits;
        const char* date;
        bool passes;
    };
    for (const Case c : {Case{"031010", "\n3/10/2010\n", true}, Case{"031110", "\n3/11/2010\n", false}}) {
        ProcessResult run = RunPetapp("--data '" + MakeTempDir("agegate_birthday") +
                                          "' --now 2026-03-10T12:00:00Z --script -",
                                      std::string(kStartAndShowGate) + TypeLabels(c.digits) + "seconds 1.5\n");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(Has(run, c.date)) << run.output;
        // At noon on 2026-03-10 the limit is noon on 2010-03-10: a birth date of that day is half
        // a day inside it, the next day's is half a day short, hence the minus sign.
        EXPECT_EQ(Has(run, "Age diff in days: -"), !c.passes) << run.output;
        EXPECT_EQ(Has(run, "Passed Age gate."), c.passes) << run.output;
        EXPECT_EQ(Has(run, "[petapp] age gate: true"), c.passes) << run.output;
    }
}

}  // namespace
