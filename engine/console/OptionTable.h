#pragma once
// The runner's command-line options that belong to a module (--log-audio, --cameras LIST...):
// registered beside the module's code like the console commands. Each is parsed when the command
// line is read, before any engine exists, and applied once the run's engine exists, before its
// first scene loads.
//
//     const bool kRegistered = engine::OptionTable::Add({"--log-audio", "", "log every sound played",
//         nullptr, [] { AudioLog::SetEnabled(true); return std::string(); }});

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/console/HelpGroups.h"

namespace engine {

struct Option {
    std::string name;   // "--log-audio"
    std::string value;  // "" for a flag, else the value's placeholder ("FILE", "LIST")
    std::string help;   // one short line
    // Checks the value when the command line is read: "" or why it is bad (exit 2). May be empty.
    std::function<std::string(const std::string& value)> parse;
    // Applies the option given on the command line to the new engine: "" or why it failed
    // (exit 2). May be empty.
    std::function<std::string(const std::string& value)> apply;
    // May be given more than once: every value is kept and applied, in the order given. Otherwise
    // the last one given stands.
    bool repeatable = false;
    HelpGroup group = HelpGroup::Run;  // where --help lists it
};

class OptionTable {
public:
    static bool Add(Option option);
    static const Option* Find(const std::string& name);
    static std::vector<const Option*> All();
    static std::vector<std::string> Names();
    static std::string Help();

    // The values given on this run's command line.
    static void Clear();
    static std::string Set(const std::string& name, const std::string& value);
    // The last value given.
    static std::optional<std::string> Value(const std::string& name);
    // Runs `apply` of every option given, by name (each value of a repeatable one in the order
    // given); "" or the first error.
    static std::string ApplyAll();
};

}  // namespace engine
