#pragma once
// The runner's script: one console command a line, '#' comments. Every command comes from
// engine::CommandTable.

#include <string>
#include <vector>

#include "engine/console/CommandArgs.h"
#include "engine/console/CommandTable.h"

struct ScriptLine {
    int line = 0;                             // 1-based line number in the script
    std::string source;                       // the line as written
    const engine::Command* command = nullptr;
    engine::CommandArgs args;
};

// Parses a whole script. False with "line N: reason (line)" on the first bad line.
bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);
