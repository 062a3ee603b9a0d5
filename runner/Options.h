#pragma once
// Command-line options of the headless runner. Options that belong to a module are registered
// in engine::OptionTable beside its code; these are the runner's own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunnerOptions {
    std::string dataDir;             // empty: the default data folder inside the build tree
    std::string scriptPath;          // "-" reads standard input; empty: --frames or the default scenario
    std::optional<int> frames;       // run N frames when no script is given
    int screenWidth = 2048;
    int screenHeight = 1536;
    std::string language;            // ISO code, e.g. "en"; empty keeps the default
    std::string country;             // ISO code, e.g. "US"
    std::string now;                 // ISO-8601 UTC start time; empty: the real time at start
    std::optional<uint64_t> seed;    // empty: one drawn at start (printed, like the time)
    bool logFrames = false;
    bool realTime = false;
    std::string scene = "Main";      // the registered scene the run starts on
    bool help = false;
};

// Parses argv into options; module options go to engine::OptionTable. False with a reason on a
// bad option.
bool ParseRunnerOptions(int argc, const char* const* argv, RunnerOptions& out, std::string& error);

// The usage text printed by --help.
std::string RunnerUsage();

// Every option's name: the runner's own and the modules'.
std::vector<std::string> RunnerOptionNames();

// What a bad command line or script prints after its one line.
inline constexpr const char* kSeeHelp = "see petapp --help";
