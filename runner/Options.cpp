#include "runner/Options.h"

#include <charconv>
#include <cstring>

#include "engine/console/CommandTable.h"
#include "engine/console/OptionTable.h"

namespace {

bool ParseInt(const std::string& text, long long& out) {
    auto* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

}  // namespace

std::string RunnerUsage() {
    return "usage: petapp [options]\n"
           "\n"
           "Runs the app headless and prints the engine's log.\n"
           "  --data DIR           persistent data folder (default: inside the build tree)\n"
           "  --script FILE        play a script of commands ('-' reads standard input)\n"
           "  --frames N           with no script, run N frames; with neither, play the default scenario\n"
           "  --screen WxH         screen size in pixels (default 2048x1536)\n"
           "  --language CODE      system language as an ISO code (e.g. en, es, fr)\n"
           "  --country CODE       locale country code (e.g. US, GB)\n"
           "  --now ISO-8601       UTC date and time at start (default: the real time; printed at start)\n"
           "  --seed N             seed of the random generators (default: a random one; printed at start)\n"
           "  --log-frames         start every log line with its frame count\n"
           "  --real-time          frames last their real duration instead of 1/frame rate\n"
           "  --scene NAME         start on that registered scene instead of \"Main\"\n"
           "  --help               print this text\n" +
           engine::OptionTable::Help() +
           "\n"
           "Script commands, one a line ('#' starts a comment):\n" +
           engine::CommandTable::Help() +
           "Screen positions are pixels with the origin at the bottom left.\n"
           "Exit status: 0 done, 1 a script line failed, 2 bad options or unreadable script.\n";
}

bool ParseRunnerOptions(int argc, const char* const* argv, RunnerOptions& out, std::string& error) {
    auto value = [&](int& i, std::string& v) {
        if (i + 1 >= argc) {
            error = std::string(argv[i]) + " needs a value";
            return false;
        }
        v = argv[++i];
        return true;
    };
    engine::OptionTable::Clear();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string v;
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--data") {
            if (!value(i, v)) return false;
            out.dataDir = v;
        } else if (arg == "--script") {
            if (!value(i, v)) return false;
            out.scriptPath = v;
        } else if (arg == "--frames") {
            if (!value(i, v)) return false;
            if (!ParseInt(v, n) || n < 0 || n > 100000000) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return false;
            }
            out.frames = static_cast<int>(n);
        } else if (arg == "--screen") {
            if (!value(i, v)) return false;
            auto x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w <= 0 ||
                h <= 0 || w > 100000 || h > 100000) {
                error = "--screen needs WIDTHxHEIGHT, not '" + v + "'";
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
            out.realTime = true;
        } else if (const engine::Option* option = engine::OptionTable::Find(arg)) {
            if (!option->value.empty() && !value(i, v)) return false;
            std::string why = engine::OptionTable::Set(arg, v);
            if (!why.empty()) {
                error = arg + ": " + why;
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}
