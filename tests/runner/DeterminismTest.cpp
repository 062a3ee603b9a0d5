// One scripted run (start-up, taps, a drag, a minute of play, a pause that writes the save files)
// gives the same log and the same data folder, byte for byte, whether it runs twice in two
// processes or twice in one; and the run's digest is pinned.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runner/Options.h"
#include "runner/Runner.h"
#include "runner/Script.h"
#include "tests/runner/RunnerProcess.h"

namespace {

const char* kDetScript =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "until \"Landing_CtrlInit Complete. State is: Initializing\" 5\n"
    "frames 5\n"
    "tap 1024 768\n"
    "seconds 1\n"
    "tap 400 300\n"
    "drag 200 200 900 600 0.5\n"
    "seconds 61\n"
    "pause\n"
    "resume\n"
    "frames 5\n"
    "quit\n";

// The digest of the run's log and data folder (see DetDigest), with the data folder's path
// written as "<data>". It changes whenever the app logs or writes anything else in this run.
// When a change is meant, refresh it deliberately: run
//     build/test_runner --gtest_filter='DeterminismTest.*'
// read the log the failure prints, and when it is right copy the digest it names here.
constexpr uint64_t kPinnedDigest = 0x462b3ad15af87a8eull;

// A run's output and every file of its data folder (relative path to bytes; folders end in "/").
struct DetRun {
    int status = -1;
    std::string log;
    std::map<std::string, std::string> files;
};

std::vector<std::string> DetArgs(const std::string& dataDir) {
    return {"petapp", "--data", dataDir, "--now", "2026-12-24T08:00:00Z", "--seed", "99", "--log-frames",
            "--log-gestures"};
}

std::map<std::string, std::string> DetSnapshot(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        std::string name = std::filesystem::relative(entry.path(), dir).generic_string();
        if (entry.is_directory()) {
            files[name + "/"] = "";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[name] = bytes.str();
    }
    return files;
}

DetRun DetInChildProcess(const std::string& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::string args;
    const std::vector<std::string> argv = DetArgs(dataDir);
    for (size_t i = 1; i < argv.size(); ++i) args += "'" + argv[i] + "' ";
    ProcessResult result = RunPetapp(args + "--script -", kDetScript);
    DetRun run{result.status, result.output, DetSnapshot(dataDir)};
    std::filesystem::remove_all(dataDir);
    return run;
}

DetRun DetInThisProcess(const std::string& dataDir) {
    std::filesystem::remove_all(dataDir);
    const std::vector<std::string> args = DetArgs(dataDir);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    RunnerOptions options;
    std::string why;
    EXPECT_TRUE(ParseRunnerOptions(static_cast<int>(argv.size()), argv.data(), options, why)) << why;
    std::vector<ScriptLine> lines;
    EXPECT_TRUE(ParseScript(kDetScript, lines, why)) << why;
    DetRun run;
    std::ostringstream out;
    {
        Runner runner(options, out);
        run.status = runner.Run(lines);
    }
    run.log = out.str();
    run.files = DetSnapshot(dataDir);
    std::filesystem::remove_all(dataDir);
    return run;
}

// FNV-1a, 64 bits.
void DetMix(uint64_t& hash, const std::string& bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
}

std::string DetWithoutFolder(std::string text, const std::string& folder) {
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<data>");
    return text;
}

// Over the log, then each entry of the folder in path order: its path, its size and its bytes.
uint64_t DetDigest(const DetRun& run, const std::string& dataDir) {
    uint64_t hash = 0xcbf29ce484222325ull;
    DetMix(hash, DetWithoutFolder(run.log, dataDir));
    for (const auto& [name, bytes] : run.files) {
        const std::string content = DetWithoutFolder(bytes, dataDir);
        DetMix(hash, name + "\n" + std::to_string(content.size()) + "\n");
        DetMix(hash, content);
    }
    return hash;
}

std::string DetHex(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIx64 "ull", value);
    return text;
}

void ExpectSameRun(const DetRun& a, const DetRun& b, const char* what) {
    EXPECT_EQ(a.status, b.status) << what;
    EXPECT_EQ(a.log, b.log) << what;
    ASSERT_EQ(a.files.size(), b.files.size()) << what;
    for (const auto& [name, bytes] : a.files) {
        auto other = b.files.find(name);
        ASSERT_NE(other, b.files.end()) << what << ": " << name;
        EXPECT_EQ(bytes, other->second) << what << ": " << name;
    }
}

TEST(DeterminismTest, OneScriptGivesTheSameLogAndFilesInTwoProcessesAndTwiceInOne) {
    // One folder for every run, so that the logs, which name it, agree byte for byte.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("petapp_determinism_" + std::to_string(::getpid()))).string();
    const DetRun first = DetInChildProcess(dir);
    ASSERT_EQ(first.status, 0) << first.log;
    // The run did what it is meant to show: start-up, the gestures, a session, the save files.
    for (const char* text : {"[petapp] now 2026-12-24T08:00:00Z seed 99\n", "[Input] Tap finger 0 at (400.0, 300.0)",
                             "[Input] DragEnd finger 0 at (900.0, 600.0)", "[ANALYTICS] Log Event: Session"})
        EXPECT_NE(first.log.find(text), std::string::npos) << text;
    for (const char* file : {"Save/PlayerSave.txt", "Save/DeviceSave.txt", "Analytics/events.jsonl", "PlayerPrefs.json"})
        EXPECT_EQ(first.files.count(file), 1u) << file;

    ExpectSameRun(first, DetInChildProcess(dir), "second process");
    const DetRun inProcess = DetInThisProcess(dir);
    ExpectSameRun(first, inProcess, "first run in this process");
    ExpectSameRun(first, DetInThisProcess(dir), "second run in this process");

    const uint64_t digest = DetDigest(first, dir);
    EXPECT_EQ(DetHex(digest), DetHex(kPinnedDigest)) << "the run's log:\n" << DetWithoutFolder(first.log, dir);
}

}  // namespace
