#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

std::vector<std::string> ParticleLines(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[Particles] ", 0) == 0) out.push_back(line);
    return out;
}

TEST(FxProbeRunnerTest, ThreeSecondsInTheSystemsReportTheirStatesAndASecondRunAgrees) {
    std::string data = MakeTempDir("fxprobe");
    const std::string script = "seconds 3\nparticles\n";
    auto first = RunPetapp("--data '" + data + "' --scene FxProbe --script -", script);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<std::string> expected = {
        "[Particles] Capped: 250 live, cap 250, playing",
        "[Particles] Burst: 30 live, cap 1000, playing",
        "[Particles] Stopped: 0 live, cap 1000, stopped",
    };
    EXPECT_EQ(ParticleLines(first.output), expected) << first.output;
    EXPECT_EQ(first.output.find("OneShot"), std::string::npos);

    auto second = RunPetapp("--data '" + data + "' --scene FxProbe --script -", script);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(ParticleLines(second.output), ParticleLines(first.output));
}

}  // namespace
