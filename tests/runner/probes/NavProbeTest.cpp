/*
 * Runs the same scripted navigation scene twice in the runner with one seed, checks the first
 * run's log for arrivals and sample results, then requires both runs to log the same navigation
 * lines in the same order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// The probe's run: every agent arrives, then the gate closes the gap; from the strip's middle
// mask -1 finds the strip itself and mask 7 nothing within 0.5.
const char* kNavScript =
    "until \"[NavProbe] all 30 agents arrived\" 60\n"
    "frames 2\n"
    "sample 0 0 13 0.5\n"
    "sample 11 0 0 0.25 -1\n"
    "sample 11 0 0 0.5 7\n"
    "quit\n";

// The open-ended "[Nav" matches both "[Nav] ..." and "[NavProbe] ..." lines; others are dropped,
// so they cannot affect the comparison of two runs.
std::vector<std::string> NavLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find("[Nav") != std::string::npos) lines.push_back(line);
    return lines;
}

TEST(NavProbe, AgentsArriveThenTheGateClosesTheGap) {
    ProcessResult first = RunPetapp("--seed 11 --scene NavProbe --log-nav --log-frames --data '" + MakeTempDir("nav1") + "' --script -", kNavScript);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string& out = first.output;
    EXPECT_NE(out.find("[Nav] built NavSurface: "), std::string::npos) << out;
    EXPECT_NE(out.find("[NavProbe] all 30 agents arrived"), std::string::npos);
    EXPECT_NE(out.find("[Nav] sample (0.00, 0.00, 13.00) radius 0.50 none"), std::string::npos) << out;
    // The match stops after x, leaving the found point's y and z free.
    size_t strip = out.find("[Nav] sample (11.00, 0.00, 0.00) radius 0.25 found (11.00, ");
    EXPECT_NE(strip, std::string::npos) << out;
    // Same point at twice the radius, so the miss comes from the mask, not from distance.
    EXPECT_NE(out.find("[Nav] sample (11.00, 0.00, 0.00) radius 0.50 none"), std::string::npos) << out;
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;

    ProcessResult second = RunPetapp("--seed 11 --scene NavProbe --log-nav --log-frames --data '" + MakeTempDir("nav2") + "' --script -", kNavScript);
    ASSERT_EQ(second.status, 0);
    // Vector equality covers line count, order and text, so one differing digit fails.
    EXPECT_EQ(NavLines(first.output), NavLines(second.output));
}

}  // namespace
