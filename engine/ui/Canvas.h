#pragma once
// Canvas: the root of a tree of UI elements, drawn on the screen either as an overlay on top of
// everything (screen units are pixels divided by the scale factor) or by a camera on a plane in
// front of it. A root canvas drives its own RectTransform: the rectangle covers the screen (or
// the camera's viewport) in canvas units and the scale factor maps canvas units to pixels.
//
// Draw and hit order: overlay canvases are above camera canvases; among overlay canvases the
// higher sort order is on top, then the one created later; among camera canvases the camera
// with the higher depth, then the higher sort order, then the nearer plane, then the one created
// later. Inside a canvas later elements in hierarchy order (depth first) are on top. A canvas
// below another canvas is part of its parent canvas.
//
// A camera canvas without a camera behaves as an overlay canvas.
//
// A world canvas lies in the world where its RectTransform puts it (nothing drives its
// rectangle; a canvas unit is a local unit of its object) and is drawn under the world by every
// camera that sees its layer and has the whole root rectangle within its clip planes: a backdrop
// that the world's meshes and sprites lie over. Its camera, when set, is the one its events are
// read through.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class CanvasScaler;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
public:
    // A new root GameObject named `name` (under `parent` when given) with a RectTransform and a
    // Canvas of that mode and sort order. Returns nullptr when no engine runs.
    static Canvas* Create(const std::string& name, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                          int sortingOrder = 0, Transform* parent = nullptr);

    // Enabled root canvases in active objects, topmost first.
    static std::vector<Canvas*> RootCanvasesTopmostFirst();
    // Brings the layout of every enabled canvas in line (screen size, scale factor, anchors).
    static void ForceUpdateCanvases();

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // Distance of the plane of a camera canvas in front of its camera. Default 100.
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    // Pixels per canvas unit: the CanvasScaler's when the object has an enabled one, else the
    // value set here (default 1).
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    // The camera that sees this canvas, or nullptr for an overlay canvas (or a camera or world
    // canvas without a camera).
    Camera* eventCamera() const;
    // The area of the screen the canvas covers, in pixels.
    Rect pixelRect() const;

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // The enabled graphics below this canvas's object (active objects only), in hierarchy order
    // (depth first); kept until the hierarchy changes (Transform::HierarchyStamp).
    const std::vector<Graphic*>& Graphics() const;
    // Graphics() with each one's rectangle and RectTransform::ScreenBounds as seen by `cam`,
    // kept while the layout and the hierarchy are unchanged: the raycasts' quick rejection.
    struct GraphicBounds {
        Graphic* graphic = nullptr;
        RectTransform* rect = nullptr;
        Rect bounds;
    };
    const std::vector<GraphicBounds>& GraphicsWithBounds(const Camera* cam) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    // Places the root rectangle over the screen or the camera's viewport.
    void DriveRoot(RectTransform& rt);

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    float _scaleFactor = 1.0f;
    // The scaler on this object, looked up again when the hierarchy changes.
    mutable Ref<CanvasScaler> _scaler;
    mutable uint64_t _scalerStamp = 0;
    mutable std::vector<Graphic*> _graphics;
    mutable uint64_t _graphicsStamp = 0;
    mutable std::vector<GraphicBounds> _bounds;
    mutable uint64_t _boundsLayout = 0, _boundsHierarchy = 0;
    mutable const Camera* _boundsCamera = nullptr;
};

}  // namespace engine
