// The runner's own script commands: the flow of frames and the checks on the log.

#include <algorithm>
#include <ostream>

#include "engine/console/CommandTable.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/console/NameList.h"
#include "engine/core/SceneManager.h"
#include "places/framework/LocationSceneTable.h"
#include "runner/Runner.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;
using engine::CommandTable;

constexpr double kDefaultUntilSeconds = 30.0;
constexpr long long kMaxFramesPerCommand = CommandTable::kMaxFrames;

// An unchecked downcast: it holds because Runner::Run passes itself as the context. Commands using
// it cannot be run with another kind of CommandContext.
Runner& R(CommandContext& ctx) { return static_cast<Runner&>(ctx); }

// An empty string means the arguments are accepted. ParseScript calls the checks, so a bad count
// is reported before the first frame; 0 is allowed and runs nothing.
std::string FramesCheck(const CommandArgs& args) {
    long long n = 0;
    if (args.size() != 1 || !args.Int(0, n) || n < 0 || n > kMaxFramesPerCommand)
        return "needs one whole number of frames from 0 to " + std::to_string(kMaxFramesPerCommand);
    return "";
}

std::string SecondsCheck(const CommandArgs& args) {
    if (args.size() != 1) return "needs one number of seconds";
    return CommandTable::SecondsCheck(args, 0, "S");
}

// Initialising this constant is what registers the command; its value is not read here. The
// command succeeds even if a quit cuts the frames short.
const bool kFrames = CommandTable::Add({
    "frames", "frames N", "run N frames", FramesCheck,
    [](const CommandArgs& args, CommandContext& ctx, std::string&) {
        R(ctx).StepFrames(static_cast<int>(args.NumberOr(0, 0)));
        return true;
    },
    engine::HelpGroup::Run});

const bool kSeconds = CommandTable::Add({
    "seconds", "seconds S", "run frames until S more seconds of game time have passed", SecondsCheck,
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        double target = engine::Time::timeAsDouble() + args.NumberOr(0, 0);
        // The margin of 1e-6 absorbs rounding in the summed frame times: a target of 1.0 counts as
        // reached at 0.9999999 instead of costing one more frame. A quit also ends the loop, and
        // the command still succeeds.
        for (long long n = 0; engine::Time::timeAsDouble() < target - 1e-6 && !ctx.quit(); ++n) {
            // Without this cap, game time that stands still would keep the loop running forever.
            if (n >= kMaxFramesPerCommand) {
                why = "game time does not advance";
                return false;
            }
            ctx.Step();
        }
        return true;
    },
    engine::HelpGroup::Run});

const bool kUntil = CommandTable::Add({
    "until", "until \"TEXT\" [MAXSECONDS]", "run frames until a log line contains TEXT (30 s at most)",
    [](const CommandArgs& args) -> std::string {
        if (args.empty() || !args.quoted(0)) return "until needs a quoted text";
        if (args.size() == 2) {
            double v = 0;
            if (!args.Number(1, v) || v <= 0 || v > CommandTable::kMaxSeconds)
                return "until's limit must be positive seconds, at most " + std::to_string(static_cast<long long>(CommandTable::kMaxSeconds));
        } else if (args.size() != 1) {
            return "until takes a quoted text and an optional limit";
        }
        return "";
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        double limit = args.NumberOr(1, kDefaultUntilSeconds);
        double start = engine::Time::timeAsDouble();
        // The search covers the whole log and comes before any step, so a text logged by an
        // earlier command ends this one without running a frame.
        for (long long n = 0; !LogContains(ctx.log(), args[0]); ++n) {
            // Tested after the search, so a text logged in the very frame that quit still counts
            // as found.
            if (ctx.quit()) {
                why = "the app quit before \"" + args[0] + "\" was logged";
                return false;
            }
            // The limit is measured in game time, not real time; the frame cap ends the wait when
            // game time does not advance.
            if (engine::Time::timeAsDouble() - start > limit || n >= kMaxFramesPerCommand) {
                why = "no log line contained \"" + args[0] + "\" within " + std::to_string(limit) + " s";
                return false;
            }
            ctx.Step();
        }
        return true;
    },
    engine::HelpGroup::Run});

// Runs no frames, so a text that is still to come has to be waited for with `until`.
const bool kExpect = CommandTable::Add({
    "expect", "expect \"TEXT\"", "fail unless a log line so far contains TEXT", CommandTable::OneText,
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        if (LogContains(ctx.log(), args[0])) return true;
        why = "no log line contains \"" + args[0] + "\"";
        return false;
    },
    engine::HelpGroup::Run});

// Vouches only for the log up to this point in the script; the same text logged by a later command
// goes unnoticed.
const bool kExpectNot = CommandTable::Add({
    "expect-not", "expect-not \"TEXT\"", "fail if a log line so far contains TEXT", CommandTable::OneText,
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        if (!LogContains(ctx.log(), args[0])) return true;
        why = "a log line contains \"" + args[0] + "\"";
        return false;
    },
    engine::HelpGroup::Run});

const bool kQuit = CommandTable::Add({
    "quit", "quit", "the app is asked to quit; one last frame runs", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string&) {
        // The order matters. Step returns at once when quit_ is set, so SetQuit must follow the
        // last frame, in which the request can still be handled. MarkQuitEventSent keeps Run from
        // requesting the quit a second time.
        engine::Application::RequestQuit();
        R(ctx).MarkQuitEventSent();
        ctx.Step();
        R(ctx).SetQuit();
        return true;
    },
    engine::HelpGroup::Run});

const bool kScenes = CommandTable::Add({
    "scenes", "scenes", "print the registered places and the other scenes (the core scene, the probe scenes)",
    CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string&) {
        const std::vector<std::string> places = LocationSceneTable::Scenes();
        std::vector<std::string> others;
        // What remains after taking out the places, in the order in which the scene manager lists
        // the names.
        for (const std::string& name : engine::SceneManager::RegisteredNames())
            if (std::find(places.begin(), places.end(), name) == places.end()) others.push_back(name);
        ctx.out() << "places: " << engine::NameList::Join(places) << "\n"
                  << "other scenes: " << engine::NameList::Join(others) << "\n";
        ctx.out().flush();
        return true;
    },
    engine::HelpGroup::Places});

}  // namespace
