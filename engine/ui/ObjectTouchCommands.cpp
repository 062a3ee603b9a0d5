// Console commands that touch objects by name where they are drawn: a UI element at the centre
// of its rectangle through its canvas, a world object at its collider's or renderer's bounds
// centre (else its position) through the camera that renders its layer.

#include <cmath>
#include <string>

#include "engine/console/CommandTable.h"
#include "engine/console/StateFields.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

constexpr double kDefaultDragSeconds = 0.5;

// The enabled camera drawing the layer onto the screen: the main camera when it does, else the
// deepest one.
Camera* CameraFor(int layer) {
    // A camera with a target texture is ruled out because its picture does not go straight to the
    // screen. The mask holds one bit per layer: layer 5 is tested with 1 << 5 = 32.
    auto draws = [layer](const Camera* c) {
        return c && c->isActiveAndEnabled() && !c->targetTexture() && (c->cullingMask() & (1 << layer)) != 0;
    };
    if (Camera* main = Camera::main(); draws(main)) return main;
    Camera* best = nullptr;
    for (Camera* c : Camera::allCameras())
        if (draws(c) && (!best || c->depth() > best->depth())) best = c;
    return best;
}

// A disabled collider or renderer is passed over for the next choice, so the result is always some
// point, at worst the object's position.
Vector3 WorldCentre(GameObject& go) {
    if (Collider* c = go.GetComponent<Collider>(); c && c->enabled()) return c->bounds().center;
    if (Renderer* r = go.GetComponent<Renderer>(); r && r->enabled()) return r->bounds().center;
    return go.transform()->position();
}

// Where the object named is drawn on the screen; false with why.
bool ScreenPointOf(const std::string& name, Vector2& at, std::string& why) {
    GameObject* go = GameObject::Find(name);
    if (!go) {
        why = ObjectPath::Missing(name);
        return false;
    }
    if (RectTransform* rect = RectTransform::Of(go->transform())) {
        Canvas* canvas = go->GetComponentInParent<Canvas>();
        if (!canvas || !canvas->isActiveAndEnabled()) {
            why = "\"" + name + "\" is on no enabled canvas";
            return false;
        }
        // A nested canvas is drawn as part of its root, so the root's render mode and camera
        // decide where the element appears.
        canvas = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
        Camera* cam = canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->eventCamera();
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay && (!cam || !cam->isActiveAndEnabled())) {
            why = "\"" + name + "\" is drawn by no enabled camera";
            return false;
        }
        // Brings the layout up to date before the rectangle is read, so an element just added or
        // changed is not sought at its old place.
        Canvas::ForceUpdateCanvases();
        at = RectTransformUtility::GetScreenRect(rect, cam).Center();
    } else {
        Camera* cam = CameraFor(go->layer());
        if (!cam) {
            why = "\"" + name + "\" is drawn by no enabled camera";
            return false;
        }
        const Vector3 screen = cam->WorldToScreenPoint(WorldCentre(*go));
        // A point behind the camera can still project to x and y values that look on screen, so
        // depth must be checked before they are used.
        if (screen.z < 0.0f) {
            why = "\"" + name + "\" is behind its camera";
            return false;
        }
        at = Vector2(screen.x, screen.y);
    }
    // The range is half open: on a screen 1920 wide, x = 1919.5 passes and 1920 does not. The
    // negated form also rejects NaN coordinates.
    if (!(at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(Screen::Width()) &&
          at.y < static_cast<float>(Screen::Height()))) {
        why = "\"" + name + "\" is off the screen (at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
        return false;
    }
    return true;
}

std::string PointText(Vector2 p) { return StateFields::NumberText(p.x) + " " + StateFields::NumberText(p.y); }

// Takes one step for the press, one per move and one for the release: 4 frames move to 0.25, 0.5,
// 0.75 and 1 of the way, 6 steps in all. With no frames the loop is skipped, so nothing divides by
// zero. A quit ends the moves early, but the release is still queued so that the touch does not
// stay down.
void Drag(CommandContext& ctx, Vector2 from, Vector2 to, double seconds) {
    const int frames = ctx.FramesFor(seconds);
    Input::QueueTouchDown(0, from);
    ctx.Step();
    for (int i = 1; i <= frames && !ctx.quit(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Input::QueueTouchMove(0, from + (to - from) * t);
        ctx.Step();
    }
    Input::QueueTouchUp(0, to);
    ctx.Step();
}

// Registered during static initialisation; the constant exists only to make that call happen.
const bool kTapObject = CommandTable::Add({
    "tap-object", "tap-object \"OBJECT\"", "tap where the object is drawn (as tap)", CommandTable::OneText,
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        Vector2 at;
        // The point is found once, before the press; press and release both use it even if the
        // object moves in between.
        if (!ScreenPointOf(args[0], at, why)) return false;
        Log::Info("[Touch] tap-object " + args[0] + " at " + PointText(at));
        // Press and release get a step each, so that the frame's input shows the touch down before
        // it ends.
        Input::QueueTouchDown(0, at);
        ctx.Step();
        Input::QueueTouchUp(0, at);
        ctx.Step();
        return true;
    },
    HelpGroup::Touch});

// The first function checks the arguments' form, the second carries out the drag; both must agree
// on where the optional seconds stand.
const bool kDragObject = CommandTable::Add({
    "drag-object", "drag-object \"OBJECT\" \"TARGET\"|X Y [SECONDS]",
    "drag from the object to the target object or screen point (0.5 s by default), as drag",
    [](const CommandArgs& args) -> std::string {
        const std::string usage = "drag-object needs a quoted object, then a quoted target or X Y, and optional seconds";
        if (args.size() < 2 || !args.quoted(0)) return usage;
        // Index of the optional seconds: 2 after a quoted target, 3 after X Y. So "A" "B" 1.5 has
        // three arguments with seconds at index 2, while "A" 300 400 also has three but no
        // seconds.
        size_t next = 2;
        if (!args.quoted(1)) {
            if (args.size() < 3 || !args.IsNumber(1) || !args.IsNumber(2)) return usage;
            for (size_t i : {size_t{1}, size_t{2}})
                if (std::abs(args.NumberOr(i, 0)) > 1e6) return "'" + args[i] + "' is beyond any screen";
            next = 3;
        }
        if (args.size() == next) return "";
        if (args.size() != next + 1) return usage;
        return CommandTable::SecondsCheck(args, next, "SECONDS");
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        Vector2 from, to;
        if (!ScreenPointOf(args[0], from, why)) return false;
        size_t next = 2;
        if (args.quoted(1)) {
            // Both ends are fixed before the touch goes down, so a missing target fails without
            // any input sent, and a target that moves during the drag is not followed.
            if (!ScreenPointOf(args[1], to, why)) return false;
        } else {
            to = Vector2(static_cast<float>(args.NumberOr(1, 0)), static_cast<float>(args.NumberOr(2, 0)));
            next = 3;
        }
        Log::Info("[Touch] drag-object " + args[0] + " from " + PointText(from) + " to " + PointText(to));
        Drag(ctx, from, to, args.NumberOr(next, kDefaultDragSeconds));
        return true;
    },
    HelpGroup::Touch});

}  // namespace
}  // namespace engine
