#pragma once
// The headless runner: starts the engine, loads "Main" and plays a script of console commands
// while printing the engine's log.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/CommandContext.h"
#include "engine/core/Log.h"
#include "runner/Options.h"
#include "runner/Script.h"

namespace engine {
class Engine;
}

class Runner : public engine::CommandContext {
public:
    Runner(const RunnerOptions& options, std::ostream& out);
    ~Runner() override;

    // Plays the lines; returns the process exit status (0 done, 1 a line failed, 2 an option
    // could not be applied).
    int Run(const std::vector<ScriptLine>& lines);

    // CommandContext
    std::ostream& out() override { return out_; }
    void Step() override;
    bool quit() const override { return quit_; }
    const std::vector<engine::LogLine>& log() const override { return lines_; }
    int FramesFor(double seconds) const override;

    // Used by the runner's own commands.
    void StepFrames(int n);
    void SetQuit() { quit_ = true; }
    void MarkQuitEventSent() { quitEventSent_ = true; }
    static Runner* Current();

private:
    bool Failed(const ScriptLine& line, const std::string& why);
    void PrintLine(const engine::LogLine& line);

    RunnerOptions options_;
    std::ostream& out_;
    std::unique_ptr<engine::Engine> engine_;
    int sinkId_ = 0;
    std::vector<engine::LogLine> lines_;
    bool quit_ = false;
    bool quitEventSent_ = false;
};

// Reads the script the options name (or the default scenario). False with a reason.
bool LoadRunnerScript(const RunnerOptions& options, std::vector<ScriptLine>& out, std::string& error);

// Checks the device and platform options before the engine starts. False with a reason.
bool CheckRunnerOptions(const RunnerOptions& options, std::string& error);

// Makes the data folder when it is missing; false with a reason when it cannot be made or
// written.
bool CheckDataFolder(const std::string& folder, std::string& error);

// True when any log line contains `text`.
bool LogContains(const std::vector<engine::LogLine>& lines, const std::string& text);
