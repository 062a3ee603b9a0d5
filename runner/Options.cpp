/*
 * Reads the runner's command line into RunnerOptions and builds the help text. The runner's own
 * options are handled by name in the parser, and other names go to the engine's option table,
 * which checks and stores their values itself. The help text and the spelling hint draw on both
 * sources, so kOwnOptions has to stay in step with the branches of ParseRunnerOptions.
 */
#include "runner/Options.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "engine/console/CommandTable.h"
#include "engine/console/HelpText.h"
#include "engine/console/NameList.h"
#include "engine/console/OptionTable.h"
#include "engine/console/StateTable.h"

namespace {

constexpr long long kMaxScreenSide = 16384;

// Accepts the text only as a whole decimal number: "12" and "-3" pass, while "", "+5", " 5", "12a"
// and a number too large for long long fail. The sign is allowed here, so callers check the range
// themselves.
bool ParseInt(const std::string& text, long long& out) {
    auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

// The runner's own options, as --help lists them.
struct OwnOption {
    const char* name;
    const char* value;
    const char* help;
    engine::HelpGroup group;
};

// Only describes the options: an entry here adds help and a name to suggest, but parsing needs its
// own branch in ParseRunnerOptions. An empty value text means that the option takes no value.
constexpr OwnOption kOwnOptions[] = {
    {"--data", "DIR", "persistent data folder (default: inside the build tree)", engine::HelpGroup::Run},
    {"--script", "FILE", "play a script of commands ('-' reads standard input)", engine::HelpGroup::Run},
    {"--frames", "N", "with no script, run N frames; with neither, play the default scenario", engine::HelpGroup::Run},
    {"--now", "ISO-8601", "UTC date and time at start (default: the real time; printed at start)",
     engine::HelpGroup::Run},
    {"--seed", "N", "seed of the random generators (default: a random one; printed at start)", engine::HelpGroup::Run},
    {"--real-time", "", "frames last their real duration instead of 1/frame rate", engine::HelpGroup::Run},
    {"--scene", "NAME", "start on that registered scene instead of \"Main\" (see `scenes`)", engine::HelpGroup::Run},
    {"--help", "", "print this text", engine::HelpGroup::Run},
    {"--log-frames", "", "start every log line with its frame count", engine::HelpGroup::Look},
    {"--screen", "WxH", "screen size in pixels (default 2048x1536)", engine::HelpGroup::Devices},
    {"--language", "CODE", "system language as an ISO code (e.g. en, es, fr)", engine::HelpGroup::Devices},
    {"--country", "CODE", "locale country code (e.g. US, GB)", engine::HelpGroup::Devices},
};

// The order within a group is fixed: the runner's own options, then the registered ones, then the
// script commands. An option's left column is its name and value, such as "--frames N", or the
// bare name when it takes none.
std::vector<engine::HelpText::Entry> GroupEntries(engine::HelpGroup group) {
    std::vector<engine::HelpText::Entry> out;
    for (const OwnOption& o : kOwnOptions)
        if (o.group == group) out.push_back({std::string(o.name) + (*o.value ? std::string(" ") + o.value : ""), o.help});
    for (const engine::Option* o : engine::OptionTable::All())
        if (o->group == group) out.push_back({o->value.empty() ? o->name : o->name + " " + o->value, o->help});
    for (const engine::Command* c : engine::CommandTable::All())
        if (c->group == group) out.push_back({c->usage, c->help});
    return out;
}

}  // namespace

// Own names come first, then those of the option table; the parser searches this list for a name
// close to an unknown one.
std::vector<std::string> RunnerOptionNames() {
    std::vector<std::string> names;
    for (const OwnOption& o : kOwnOptions) names.push_back(o.name);
    for (const std::string& name : engine::OptionTable::Names()) names.push_back(name);
    return names;
}

std::string RunnerUsage() {
    std::vector<engine::HelpText::Entry> all;
    for (engine::HelpGroup group : engine::HelpGroups::All)
        for (auto& e : GroupEntries(group)) all.push_back(e);
    // The width is measured over the entries of all groups before any is printed, so that the help
    // column lines up from one heading to the next.
    const size_t width = engine::HelpText::LeftWidth(all);
    std::string out =
        "usage: petapp [options]\n"
        "\n"
        "Runs the app headless and prints the engine's log. Options (--NAME) go on the command line;\n"
        "script commands go one a line in the --script file ('#' starts a comment).\n";
    for (engine::HelpGroup group : engine::HelpGroups::All) {
        std::vector<engine::HelpText::Entry> entries = GroupEntries(group);
        // A group without entries gets no heading.
        if (entries.empty()) continue;
        out += "\n" + engine::HelpGroups::Heading(group) + ":\n" + engine::HelpText::Format(entries, width);
    }
    out += "\nComponents that `state \"OBJECT\"` and `objects \"COMPONENT\"` print:\n" +
           engine::HelpText::Wrap(engine::NameList::Join(engine::StateTable::Names()), engine::HelpText::kIndent,
                                  engine::HelpText::kColumns);
    out +=
        "\n"
        "Screen positions are pixels with the origin at the bottom left.\n"
        "Exit status: 0 done, 1 a script line failed, 2 bad options or unreadable script.\n"
        "\n"
        "Example script (petapp --script first.txt), then `screenshot \"lobby.png\"` keeps a picture:\n"
        "  until \"[StartMgr] StartUp Successful.\" 20\n"
        "  goto \"Lobby\"\n"
        "  until \"Location Transition Complete\" 10\n";
    return out;
}

// Stops at the first bad argument with the reason in `error`; `out` may then be partly filled.
// Options that are not given leave their fields in `out` as the caller set them, and a repeated
// own option keeps its last value.
bool ParseRunnerOptions(int argc, const char* const* argv, RunnerOptions& out, std::string& error) {
    // Moves i on to the value, so the loop's own increment then skips it. Whatever comes next is
    // taken, even if it looks like an option: "--data --help" makes "--help" the folder.
    auto value = [&](int& i, std::string& v) {
        if (i + 1 >= argc) {
            error = std::string(argv[i]) + " needs a value";
            return false;
        }
        v = argv[++i];
        return true;
    };
    // The table is shared by the whole process, unlike `out`, so it is cleared before this parse
    // stores anything in it.
    engine::OptionTable::Clear();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string v;
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still makes the call
            // fail.
            out.help = true;
        } else if (arg == "--data") {
            if (!value(i, v)) return false;
            out.dataDir = v;
        } else if (arg == "--script") {
            if (!value(i, v)) return false;
            out.scriptPath = v;
        } else if (arg == "--frames") {
            if (!value(i, v)) return false;
            // The upper limit also keeps the number within int for the cast below.
            if (!ParseInt(v, n) || n < 0 || n > 100000000) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return false;
            }
            out.frames = static_cast<int>(n);
        } else if (arg == "--screen") {
            if (!value(i, v)) return false;
            // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails
            // because "600x2" is not a whole number. The 'x' must be lower case.
            auto x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h)) {
                error = "--screen needs WIDTHxHEIGHT, not '" + v + "'";
                return false;
            }
            // ParseInt lets zero and negative numbers through, so they are refused here with a
            // message of their own; both range tests come before the casts to int.
            if (w <= 0 || h <= 0) {
                error = "--screen: the sizes must be positive, not '" + v + "'";
                return false;
            }
            if (w > kMaxScreenSide || h > kMaxScreenSide) {
                error = "--screen: the sizes must be at most " + std::to_string(kMaxScreenSide) + ", not '" + v + "'";
                return false;
            }
            out.screenWidth = static_cast<int>(w);
            out.screenHeight = static_cast<int>(h);
        } else if (arg == "--language") {
            if (!value(i, v)) return false;
            out.language = v;
        } else if (arg == "--country") {
            if (!value(i, v)) return false;
            out.country = v;
        } else if (arg == "--now") {
            if (!value(i, v)) return false;
            out.now = v;
        } else if (arg == "--seed") {
            if (!value(i, v)) return false;
            // The number passes through long long, so the largest seed is 9223372036854775807
            // although the field is unsigned.
            if (!ParseInt(v, n) || n < 0) {
                error = "--seed needs a non-negative whole number, not '" + v + "'";
                return false;
            }
            out.seed = static_cast<uint64_t>(n);
        } else if (arg == "--log-frames") {
            out.logFrames = true;
        } else if (arg == "--scene") {
            if (!value(i, v)) return false;
            out.scene = v;
        } else if (arg == "--real-time") {
            // The table is asked only after the runner's own names, so an own option wins over a
            // registered one of the same name.
            out.realTime = true;
        } else if (const engine::Option* option = engine::OptionTable::Find(arg)) {
            // An option without a value text leaves the next argument alone and is set with an
            // empty string.
            if (!option->value.empty() && !value(i, v)) return false;
            std::string why = engine::OptionTable::Set(arg, v);
            // Set reports failure as a reason and success as an empty string; the reason is shown
            // after the option's name.
            if (!why.empty()) {
                error = arg + ": " + why;
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            // The hint is added only when a near name exists; the argument is an error either way.
            const std::string near = engine::NameList::Nearest(arg, RunnerOptionNames());
            if (!near.empty()) error += ": did you mean " + near + "?";
            return false;
        }
    }
    return true;
}
