// Two runs of one script in one process give the same output, and the runner prints the time
// and seed it used.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "runner/Options.h"
#include "runner/Runner.h"
#include "runner/Script.h"

namespace {

// The folder is deleted before and after the run, so the second run can't find anything the first
// one saved.
std::string RunOnce(const std::string& dataDir, const std::string& script, int& status) {
    std::filesystem::remove_all(dataDir);
    RunnerOptions options;
    options.dataDir = dataDir;
    options.now = "2026-12-24T08:00:00Z";
    options.seed = 99;
    std::vector<ScriptLine> lines;
    std::string why;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string.
    EXPECT_TRUE(ParseScript(script, lines, why)) << why;
    std::ostringstream out;
    {
        // The inner block destroys the runner before its folder is deleted and its output is read.
        Runner runner(options, out);
        status = runner.Run(lines);
    }
    std::filesystem::remove_all(dataDir);
    return out.str();
}

TEST(RunnerReplayTest, OneScriptTwiceInOneProcessGivesTheSameOutput) {
    // The process id keeps test processes running side by side apart, while both runs here share
    // one path.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("petapp_replay_" + std::to_string(::getpid()))).string();
    const std::string script = "seconds 3\ntap 1024 768\nseconds 1\nquit\n";
    int first = -1, second = -1;
    std::string a = RunOnce(dir, script, first);
    std::string b = RunOnce(dir, script, second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(a, b);
    // rfind with position 0 matches only at the very start, so this must be the first line
    // printed.
    EXPECT_EQ(a.rfind("[petapp] now 2026-12-24T08:00:00Z seed 99\n", 0), 0u) << a.substr(0, 200);
}

}  // namespace
