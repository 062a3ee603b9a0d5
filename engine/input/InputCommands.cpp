// Console commands that feed touches and keys, one frame per event.

#include "engine/console/CommandTable.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

std::string Numbers(const CommandArgs& args, size_t from, size_t count) {
    if (args.size() != from + count) return "wrong number of arguments";
    for (size_t i = from; i < args.size(); ++i)
        if (!args.IsNumber(i)) return "'" + args[i] + "' is not a number";
    return "";
}

Vector2 At(const CommandArgs& args, size_t i) {
    return Vector2(static_cast<float>(args.NumberOr(i, 0)), static_cast<float>(args.NumberOr(i + 1, 0)));
}

const bool kTouch = CommandTable::Add({
    "touch", "touch down|move|up FINGER X Y", "one touch event, then one frame",
    [](const CommandArgs& args) -> std::string {
        if (args.empty() || (args[0] != "down" && args[0] != "move" && args[0] != "up"))
            return "touch needs down, move or up";
        if (!Numbers(args, 1, 3).empty()) return "touch needs FINGER X Y";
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
    }});

const bool kTap = CommandTable::Add({
    "tap", "tap X Y", "finger 0 down for one frame, then up for one frame",
    [](const CommandArgs& args) { return Numbers(args, 0, 2).empty() ? std::string() : "tap needs X Y"; },
    [](const CommandArgs& args, CommandContext& ctx, std::string&) {
        Input::QueueTouchDown(0, At(args, 0));
        ctx.Step();
        Input::QueueTouchUp(0, At(args, 0));
        ctx.Step();
        return true;
    }});

const bool kDrag = CommandTable::Add({
    "drag", "drag X1 Y1 X2 Y2 SECONDS", "finger 0 moved in a straight line, a frame per step",
    [](const CommandArgs& args) -> std::string {
        if (!Numbers(args, 0, 5).empty() || args.NumberOr(4, -1) < 0) return "drag needs X1 Y1 X2 Y2 SECONDS";
        return "";
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string&) {
        Vector2 from = At(args, 0), to = At(args, 2);
        int frames = ctx.FramesFor(args.NumberOr(4, 0));
        Input::QueueTouchDown(0, from);
        ctx.Step();
        for (int i = 1; i <= frames && !ctx.quit(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            Input::QueueTouchMove(0, from + (to - from) * t);
            ctx.Step();
        }
        Input::QueueTouchUp(0, to);
        ctx.Step();
        return true;
    }});

const bool kKey = CommandTable::Add({
    "key", "key back", "the back key is pressed, then one frame runs",
    [](const CommandArgs& args) {
        return args.size() == 1 && args[0] == "back" ? std::string() : "only 'key back' is known";
    },
    [](const CommandArgs&, CommandContext& ctx, std::string&) {
        Input::QueueKeyDown(KeyCode::Escape);
        ctx.Step();
        return true;
    }});

}  // namespace
}  // namespace engine
