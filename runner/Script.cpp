/*
 * Turns script text into entries ready to run, splitting each line into words, matching a command
 * and checking its arguments. A mistake on the last line is therefore found before the first
 * command runs.
 */
#include "runner/Script.h"

#include <sstream>

bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto fail = [&](const std::string& reason) {
            error = "line " + std::to_string(number) + ": " + reason + " (" + line + ")";
            return false;
        };
        std::vector<std::string> words;
        std::vector<bool> quoted;
        std::string why;
        if (!engine::CommandArgs::Tokenize(line, words, quoted, why)) return fail(why);
        // Lines without words are skipped but still counted, so reported numbers match the script.
        if (words.empty()) continue;
        size_t used = 0;
        const engine::Command* command = engine::CommandTable::Match(words, quoted, used, why);
        if (!command) return fail(why);
        ScriptLine entry;
        entry.line = number;
        entry.source = line;
        entry.command = command;
        // Both lists are cut at the same index to keep each word beside its quoted flag: "frames
        // 60" with one word used leaves "60".
        entry.args = engine::CommandArgs(std::vector<std::string>(words.begin() + static_cast<long>(used), words.end()),
                                         std::vector<bool>(quoted.begin() + static_cast<long>(used), quoted.end()));
        if (command->check) {
            std::string bad = command->check(entry.args);
            if (!bad.empty()) return fail(command->name + ": " + bad + "; usage: " + command->usage);
        }
        out.push_back(std::move(entry));
    }
    return true;
}
