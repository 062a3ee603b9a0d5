// The runner's scripts: the bytes are a script. A script that is read gives one line per
// command line of the text, each with its own line number, the text of that line, the command
// its first words name and the rest of the words as arguments; a refused one names a line of
// the text. Every command's argument check takes every line's words without harm, and a line
// that is read holds its counts and sizes within their bounds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/console/CommandArgs.h"
#include "engine/console/CommandTable.h"
#include "runner/Script.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "script: %s\n", what.c_str());
    std::abort();
}

// The lines as the runner reads them (a last line without '\n' counts).
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

double NumberAt(const engine::CommandArgs& args, std::size_t i) { return args.NumberOr(i, 0); }

// The bounds of the counts and sizes of a line that was read.
void CheckBounds(const ScriptLine& entry) {
    const std::string& name = entry.command->name;
    const engine::CommandArgs& a = entry.args;
    auto fail = [&](const std::string& what) { Fail("line " + std::to_string(entry.line) + ": " + name + " " + what); };
    const double maxFrames = static_cast<double>(engine::CommandTable::kMaxFrames);
    const double maxSeconds = engine::CommandTable::kMaxSeconds;
    if (name == "frames" && !(NumberAt(a, 0) >= 0 && NumberAt(a, 0) <= maxFrames)) fail("runs too many frames");
    if (name == "seconds" && !(NumberAt(a, 0) >= 0 && NumberAt(a, 0) <= maxSeconds)) fail("runs too long");
    if (name == "until" && a.size() == 2 && !(NumberAt(a, 1) > 0 && NumberAt(a, 1) <= maxSeconds)) fail("waits too long");
    if (name == "drag" && !(NumberAt(a, 4) >= 0 && NumberAt(a, 4) <= maxSeconds)) fail("drags too long");
    if (name == "touch" && !(NumberAt(a, 1) >= 0 && NumberAt(a, 1) <= engine::CommandTable::kMaxFinger))
        fail("names a finger out of range");
    if (name == "capture" && a.size() == 3)
        for (std::size_t i : {std::size_t{1}, std::size_t{2}})
            if (!(NumberAt(a, i) >= 1 && NumberAt(a, i) <= 16384)) fail("captures an image too big");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = LinesOf(text);
    // Every check takes any words: a check reads only the words it was given.
    for (const std::string& line : lines) {
        std::vector<std::string> words;
        std::vector<bool> quoted;
        std::string why;
        if (!engine::CommandArgs::Tokenize(line, words, quoted, why)) continue;
        const engine::CommandArgs args(words, quoted);
        for (const engine::Command* command : engine::CommandTable::All())
            if (command->check) (void)command->check(args);
    }
    std::vector<ScriptLine> script;
    std::string error;
    if (!ParseScript(text, script, error)) {
        const std::size_t colon = error.find(':');
        if (error.rfind("line ", 0) != 0 || colon == std::string::npos) Fail("the refusal names no line: " + error);
        const long number = std::strtol(error.c_str() + 5, nullptr, 10);
        if (number < 1 || static_cast<std::size_t>(number) > lines.size()) Fail("the refusal names no line of the text: " + error);
        return 0;
    }
    int previous = 0;
    for (const ScriptLine& entry : script) {
        if (entry.line <= previous || static_cast<std::size_t>(entry.line) > lines.size())
            Fail("line number " + std::to_string(entry.line) + " out of order");
        previous = entry.line;
        if (entry.source != lines[entry.line - 1]) Fail("line " + std::to_string(entry.line) + " is not the text's");
        if (entry.command == nullptr) Fail("line " + std::to_string(entry.line) + " has no command");
        std::vector<std::string> words;
        std::vector<bool> quoted;
        std::string why;
        if (!engine::CommandArgs::Tokenize(entry.source, words, quoted, why) || words.empty())
            Fail("line " + std::to_string(entry.line) + " does not split again");
        // The command's name is its first one or two words, unquoted.
        const std::size_t used = entry.command->name.find(' ') == std::string::npos ? 1 : 2;
        std::string named = words[0];
        if (used == 2 && words.size() > 1) named += " " + words[1];
        if (words.size() < used || named != entry.command->name || quoted[0] || (used == 2 && quoted[1]))
            Fail("line " + std::to_string(entry.line) + " names another command");
        if (entry.args.size() + used != words.size()) Fail("line " + std::to_string(entry.line) + " lost arguments");
        for (std::size_t i = 0; i < entry.args.size(); ++i)
            if (entry.args[i] != words[i + used] || entry.args.quoted(i) != quoted[i + used])
                Fail("line " + std::to_string(entry.line) + " changed an argument");
        if (entry.command->check && !entry.command->check(entry.args).empty())
            Fail("line " + std::to_string(entry.line) + " was read although its check refuses it");
        CheckBounds(entry);
    }
    return 0;
}
