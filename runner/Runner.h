#pragma once
// The headless runner: starts the engine, loads "Main" and plays a script of frames,
// touches, presses and expectations while printing the engine's log.

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "runner/Options.h"
#include "runner/Script.h"

class Runner {
public:
    Runner(const RunnerOptions& options, std::ostream& out);
    ~Runner();

    // Plays the commands; returns the process exit status (0 done, 1 a line failed).
    int Run(const std::vector<ScriptCommand>& commands);

private:
    bool Execute(const ScriptCommand& cmd);
    void Step();
    void StepFrames(int n);
    bool Failed(const ScriptCommand& cmd, const std::string& why);
    bool LogContains(const std::string& text) const;
    void PrintLine(const engine::LogLine& line);

    RunnerOptions options_;
    std::ostream& out_;
    int sinkId_ = 0;
    std::vector<engine::LogLine> lines_;
    bool quit_ = false;
    bool quitEventSent_ = false;
};

// Reads the script the options name (or the default scenario). False with a reason.
bool LoadRunnerScript(const RunnerOptions& options, std::vector<ScriptCommand>& out, std::string& error);

// Applies the device and platform options before the engine starts.
bool ApplyRunnerOptions(const RunnerOptions& options, std::string& error);
