#pragma once
// CanvasPainter: draws the UI into frames. Overlay canvases (and camera canvases without a
// camera) go on the screen after every camera; a camera canvas is drawn by its camera, after the
// camera's sprites, when the camera's culling mask holds the canvas's layer; a world canvas is
// drawn under the world (before its meshes and sprites) by every camera that sees its layer and
// its whole root rectangle between its clip planes (one partly behind a camera is left out for
// it). Canvases draw bottom first in the order Canvas states (sort order, then creation), and
// inside a canvas in hierarchy order, depth first, so later elements lie on top. An element's
// colour is multiplied by the canvas groups above it; inactive objects, disabled graphics and
// groups at alpha 0 draw nothing.
// A graphic's material is honoured in part: its "_Color" multiplies the colour, and a
// "_FadeAmount" ("UI/Dissolve") below 1 shows images only where a fixed smooth noise lies below
// it (nothing at 0 or less); the material's textures are not read (the sprite or texture is).

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RenderTarget;

class CanvasPainter {
public:
    using ToScreen = std::function<Vector2(const Vector3& world)>;

    static void PaintOverlays(RenderTarget& screen);
    static void PaintCameraCanvases(Camera& camera, RenderTarget& target);
    static void PaintWorldCanvases(Camera& camera, RenderTarget& target);
    // One root canvas's tree; `toScreen` maps world positions to the target's pixels.
    static void PaintCanvas(Canvas& canvas, RenderTarget& target, const ToScreen& toScreen);
    // One graphic with the canvas-group alpha above it.
    static void PaintGraphic(const Graphic& graphic, float groupAlpha, RenderTarget& target, const ToScreen& toScreen);
};

}  // namespace engine
