// The "AnimProbe" scene run by petapp with --log-animation: its lines fall on the frames the
// probe's times give (within one frame).

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

struct Line {
    int frame;
    std::string text;
};

std::vector<Line> FramedLines(const std::string& output) {
    std::vector<Line> lines;
    std::istringstream in(output);
    std::string s;
    while (std::getline(in, s)) {
        if (s.size() < 3 || s[0] != '[') continue;
        auto close = s.find("] ");
        if (close == std::string::npos) continue;
        try {
            lines.push_back({std::stoi(s.substr(1, close - 1)), s.substr(close + 2)});
        } catch (...) {
        }
    }
    return lines;
}

TEST(AnimProbeRunnerTest, LinesFallOnTheProbesFrames) {
    std::string data = MakeTempDir("animprobe");
    auto r = RunPetapp("--data '" + data + "' --scene AnimProbe --log-animation --log-frames --script -",
                       "frames 300\nanim \"ProbeAnimator\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // Frozen since 3 s in Idle, with the "Hop" set at 3.5 s still waiting.
    EXPECT_NE(r.output.find("    current Idle normalizedTime"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("  parameter Hop (trigger) true"), std::string::npos) << r.output;
    const auto lines = FramedLines(r.output);

    int start = -1;
    std::vector<Line> animator;
    std::vector<int> completions;
    for (const auto& l : lines) {
        if (l.text == "[AnimProbe] started") start = l.frame;
        if (l.text.rfind("[Anim] ProbeAnimator ", 0) == 0) animator.push_back({l.frame, l.text.substr(21)});
        if (l.text == "[Anim] ProbeSkeleton complete shake") completions.push_back(l.frame);
    }
    ASSERT_GE(start, 0) << r.output;

    // (seconds after the start, line) as the probe's times and clip lengths give them.
    const std::vector<std::pair<double, std::string>> expected = {
        {0.0, "enter Idle"},  {1.0, "enter Hop"},  {1.0, "exit Idle"}, {1.25, "event OnHopLand"},
        {1.5, "enter Idle"},  {1.6, "exit Hop"},   {2.0, "enter Spin"}, {2.0, "exit Idle"},
        {2.2, "enter Spin"},  {2.2, "exit Spin"},  {2.6, "enter Idle"}, {2.6, "exit Spin"},
    };
    ASSERT_EQ(animator.size(), expected.size()) << r.output;  // nothing after the freeze at 3 s
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(animator[i].text, expected[i].second);
        EXPECT_NEAR(animator[i].frame, start + std::lround(expected[i].first * 60), 1);
        EXPECT_LT(animator[i].frame, start + 180);
    }

    ASSERT_GE(completions.size(), 9u) << r.output;
    for (size_t i = 1; i < completions.size(); ++i) EXPECT_NEAR(completions[i] - completions[i - 1], 30, 1);
}

}  // namespace
