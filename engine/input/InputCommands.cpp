// Console commands that feed touches, the mouse and keys, one frame per event.

#include "engine/console/CommandTable.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace engine {
namespace {

// Screen positions beyond this are refused (they would not fit the touches' floats).
constexpr double kMaxPosition = 1e6;

// Checks that exactly count numbers run from index from to the end of the arguments. Returns an
// empty string when they do, else the reason, which the callers append to their own usage text.
std::string Numbers(const CommandArgs& args, size_t from, size_t count) {
    if (args.size() != from + count) return "wrong number of arguments";
    for (size_t i = from; i < args.size(); ++i) {
        double v = 0;
        if (!args.Number(i, v)) return "'" + args[i] + "' is not a number";
        if (v < -kMaxPosition || v > kMaxPosition) return "'" + args[i] + "' is beyond any screen";
    }
    return "";
}

// Reads the pair at i and i + 1: drag's start is At(args, 0) and its end At(args, 2).
Vector2 At(const CommandArgs& args, size_t i) {
    return Vector2(static_cast<float>(args.NumberOr(i, 0)), static_cast<float>(args.NumberOr(i + 1, 0)));
}

// The constant exists for its initialiser, which registers the command during static
// initialisation. The first lambda checks the arguments and returns a refusal, or an empty string
// to accept; the second carries the command out.
const bool kTouch = CommandTable::Add({
    "touch", "touch down|move|up FINGER X Y", "one touch event, then one frame",
    [](const CommandArgs& args) -> std::string {
        // The empty test must come first, as args[0] is read right after it.
        if (args.empty() || (args[0] != "down" && args[0] != "move" && args[0] != "up"))
            return "touch needs down, move or up";
        if (args.size() != 4) return "touch needs FINGER X Y";
        long long finger = 0;
        // Bounding the finger here is what lets the action narrow it to int.
        if (!args.Int(1, finger) || finger < 0 || finger > CommandTable::kMaxFinger)
            return "FINGER must be a whole number from 0 to " + std::to_string(CommandTable::kMaxFinger);
        if (const std::string bad = Numbers(args, 2, 2); !bad.empty()) return "touch needs FINGER X Y: " + bad;
        return "";
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string&) {
        int finger = static_cast<int>(args.NumberOr(1, 0));
        Vector2 at = At(args, 2);
        if (args[0] == "down") Input::QueueTouchDown(finger, at);
        else if (args[0] == "move") Input::QueueTouchMove(finger, at);
        else Input::QueueTouchUp(finger, at);
        ctx.Step();
        return true;
    },
    HelpGroup::Touch});

const bool kMouse = CommandTable::Add({
    "mouse", "mouse down|move|up X Y", "one event of mouse button 0, then one frame",
    [](const CommandArgs& args) -> std::string {
        if (args.empty() || (args[0] != "down" && args[0] != "move" && args[0] != "up"))
            return "mouse needs down, move or up";
        // The numbers start after the verb, so "down 10 20" passes with 3 = 1 + 2 arguments.
        if (const std::string bad = Numbers(args, 1, 2); !bad.empty()) return "mouse needs down|move|up X Y: " + bad;
        return "";
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string&) {
        Vector2 at = At(args, 1);
        // Queues mouse events only; code that reads touches sees nothing of this command.
        if (args[0] == "down") Input::QueueMouseDown(0, at);
        else if (args[0] == "move") Input::QueueMouseMove(at);
        else Input::QueueMouseUp(0, at);
        ctx.Step();
        return true;
    },
    HelpGroup::Touch});

const bool kTap = CommandTable::Add({
    "tap", "tap X Y", "finger 0 down for one frame, then up for one frame",
    [](const CommandArgs& args) {
        const std::string bad = Numbers(args, 0, 2);
        return bad.empty() ? std::string() : "tap needs X Y: " + bad;
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string&) {
        Input::QueueTouchDown(0, At(args, 0));
        // Input applies one event per finger per frame, so the down needs its own step. With a
        // single step for both, the up would still be queued when the command returned.
        ctx.Step();
        Input::QueueTouchUp(0, At(args, 0));
        ctx.Step();
        return true;
    },
    HelpGroup::Touch});

const bool kDrag = CommandTable::Add({
    "drag", "drag X1 Y1 X2 Y2 SECONDS", "finger 0 moved in a straight line, a frame per step",
    [](const CommandArgs& args) -> std::string {
        if (const std::string bad = Numbers(args, 0, 5); !bad.empty()) return "drag needs X1 Y1 X2 Y2 SECONDS: " + bad;
        return CommandTable::SecondsCheck(args, 4, "SECONDS");
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string&) {
        Vector2 from = At(args, 0), to = At(args, 2);
        int frames = ctx.FramesFor(args.NumberOr(4, 0));
        Input::QueueTouchDown(0, from);
        ctx.Step();
        // Quitting ends the moves early, but the up below is still queued. With no frames the body
        // never runs, so the division by frames is not reached.
        for (int i = 1; i <= frames && !ctx.quit(); ++i) {
            // Counting from 1 makes the last move land exactly on the target: from x 0 to 100 in 4
            // frames, the moves go to 25, 50, 75 and 100. The down and the up add a step each, 6
            // in all.
            float t = static_cast<float>(i) / static_cast<float>(frames);
            Input::QueueTouchMove(0, from + (to - from) * t);
            ctx.Step();
        }
        Input::QueueTouchUp(0, to);
        ctx.Step();
        return true;
    },
    HelpGroup::Touch});

// Listing can be called during static initialisation because the table it reads is constexpr and
// so is ready before any dynamic initialiser runs.
const bool kKey = CommandTable::Add({
    "key", "key NAME", "a key is pressed, then one frame runs: " + KeyNames::Listing(),
    [](const CommandArgs& args) -> std::string {
        if (args.size() != 1) return "key needs one key name (" + KeyNames::Listing() + ")";
        if (!KeyNames::Find(args[0])) return "unknown key '" + args[0] + "' (" + KeyNames::Listing() + ")";
        return "";
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string&) {
        // The dereference relies on the check above, which refuses names that Find does not know.
        Input::QueueKeyDown(*KeyNames::Find(args[0]));
        ctx.Step();
        return true;
    },
    HelpGroup::Touch});

}  // namespace
}  // namespace engine
