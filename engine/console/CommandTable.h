#pragma once
// The console's commands: one table that every module adds its commands to, beside the code each
// observes, and that the runner reads (its --help prints it). Register from a source file:
//
//     namespace {
//     const bool kRegistered = engine::CommandTable::Add({
//         "tree", "tree", "prints every loaded scene's objects",
//         engine::CommandTable::NoArgs,
//         [](const engine::CommandArgs&, engine::CommandContext& ctx, std::string&) { ...; return true; }});
//     }
//
// A command word may have sub-words registered from different layers: a command named
// "camera open" serves the lines that begin with those two words, and one named "camera" the
// other lines of that word (`camera "FILE"`). The longest registered match serves a line.
//
// The table is code, not run state: it is filled before main() and never changes afterwards.

#include <functional>
#include <string>
#include <vector>

#include "engine/console/CommandArgs.h"
#include "engine/console/CommandContext.h"
#include "engine/console/HelpGroups.h"

namespace engine {

struct Command {
    std::string name;   // the first word of its lines, or a word and its sub-word ("camera open")
    std::string usage;  // e.g. "tap X Y"
    std::string help;   // one short line
    // Checked as the script is read: "" or why the arguments are wrong (the script is refused).
    std::function<std::string(const CommandArgs&)> check;
    // Runs the command; false (with why) fails the script's line.
    std::function<bool(const CommandArgs&, CommandContext&, std::string& why)> run;
    HelpGroup group = HelpGroup::Run;  // where --help lists it
};

class CommandTable {
public:
    // False (and a message on stderr) for an empty or repeated name.
    static bool Add(Command command);
    static const Command* Find(const std::string& name);
    // The command that serves a line of these words (the first `used` of them name it), or
    // nullptr with why (an unknown command, or an unknown sub-word of a word without a command
    // of its own).
    static const Command* Match(const std::vector<std::string>& words, const std::vector<bool>& quoted, size_t& used,
                                std::string& why);
    // By name.
    static std::vector<const Command*> All();
    static std::vector<std::string> Names();
    // The registered sub-words of a command word, by name.
    static std::vector<std::string> SubWords(const std::string& word);
    // "  usage   help" lines, by name.
    static std::string Help();

    // Bounds of the numbers that become counts or sizes, checked as the script is read: the
    // frames one command may run, its seconds at 60 frames a second, and the fingers.
    static constexpr long long kMaxFrames = 10'000'000;
    static constexpr double kMaxSeconds = static_cast<double>(kMaxFrames) / 60.0;
    static constexpr long long kMaxFinger = 9;

    // "" when the word at i is a number from 0 to kMaxSeconds, else why (naming `what`).
    static std::string SecondsCheck(const CommandArgs& args, size_t i, const std::string& what);

    // Common checks.
    static std::string NoArgs(const CommandArgs& args);
    // Exactly one quoted text.
    static std::string OneText(const CommandArgs& args);
};

}  // namespace engine
