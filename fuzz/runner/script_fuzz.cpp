// The runner's scripts: the bytes are a script. A script that is read gives one line per
// command line of the text, each with its own line number, the text of that line, the command
// its first word names and the rest of the words as arguments; a refused one names a line of
// the text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/console/CommandArgs.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = LinesOf(text);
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
        if (words[0] != entry.command->name || quoted[0]) Fail("line " + std::to_string(entry.line) + " names another command");
        if (entry.args.size() + 1 != words.size()) Fail("line " + std::to_string(entry.line) + " lost arguments");
        for (std::size_t i = 0; i < entry.args.size(); ++i)
            if (entry.args[i] != words[i + 1] || entry.args.quoted(i) != quoted[i + 1])
                Fail("line " + std::to_string(entry.line) + " changed an argument");
    }
    return 0;
}
