#pragma once
// FrameRenderer: draws whole frames with the software rasteriser, when something asks (a
// screenshot, the desktop window); headless runs that ask for nothing draw nothing.
//
// One frame, in order:
//   1. The screen's framebuffer (the screen's size) is cleared to opaque black.
//   2. Every enabled camera in an active object draws: those with a target texture first, then
//      those that draw to the screen, each group by depth (lower first, ties in the order the
//      cameras were enabled). A camera clears its viewport by its clear flags, runs the passes'
//      drawing under its world (the UI's world canvases), draws the world (WorldRenderer:
//      meshes, then the enabled 2D renderers on the layers of its culling mask together with the
//      passes' world geometry, by sorting layer, order in layer, then farther first), then the
//      passes' per-camera drawing (the UI's camera canvases).
//   3. The passes' overlay drawing on the screen (the UI's overlay canvases).
// Drawing reads the scene and changes nothing in it: no log line, no clock, no object.
//
// Passes are code, registered from static initialisers like console commands (the UI module adds
// its canvases, the effects module its particles, trails and lines this way); they run in the
// order of their names.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/WorldGeometry.h"

namespace engine {

class Camera;
class RenderTarget;
class Texture2D;

class FrameRenderer {
public:
    struct Pass {
        std::string name;
        // After a camera's sprites, into its target, clipped to its viewport. May be empty.
        std::function<void(Camera& camera, RenderTarget& target)> afterCamera;
        // On the screen after every camera. May be empty.
        std::function<void(RenderTarget& screen)> overlay;
        // Appends what the camera sees of the pass's world geometry, to be sorted and drawn among
        // the camera's 2D renderers (see WorldGeometry). Reads the scene only. May be empty.
        std::function<void(const Camera& camera, std::vector<WorldGeometry>& out)> worldGeometry;
        // After the camera's clear and before its world, into its target, clipped to its
        // viewport: what lies under everything the camera draws. May be empty.
        std::function<void(Camera& camera, RenderTarget& target)> underWorld;
    };
    // False (and a message on stderr) for an empty or repeated name.
    static bool AddPass(Pass pass);

    // Draws one frame now and returns the screen's framebuffer.
    static std::shared_ptr<Texture2D> Render();
    // The screen's framebuffer as last drawn (null before the first frame).
    static std::shared_ptr<Texture2D> lastFrame();
    // Draws one camera now into its target (the screen's framebuffer, made if needed).
    static void RenderCamera(Camera& camera);
    // Every pass's world geometry for the camera, in pass order.
    static std::vector<WorldGeometry> CollectWorldGeometry(const Camera& camera);
    // Pixels written by the last Render (benchmarks).
    static uint64_t lastPixelsWritten();
};

}  // namespace engine
