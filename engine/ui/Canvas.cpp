/*
 * Keeps a per-engine list of enabled canvases, orders the roots among them for drawing and hit
 * testing, and fits a root's rectangle to its area of the screen. The layout stage runs
 * ForceUpdateCanvases, which walks each root's tree and has every RectTransform in active objects
 * update itself. Setters that affect placement just store the value and mark the layout changed.
 * Graphic lists, their bounds and the scaler lookup are cached against the change stamps of
 * Transform and RectTransform.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/render/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The running engine's enabled canvases and the layout pass of its UI-layout stage.
struct Canvases : Service {
    std::vector<Ref<Canvas>> enabled;
    StageHook layout{FrameStage::UILayout, "Canvas", 0, [] { Canvas::ForceUpdateCanvases(); }};
};

std::vector<Ref<Canvas>>& Enabled() { return Services::Get<Canvases>().enabled; }

// Updates a parent before its children. An inactive object ends the descent, while an active one
// without a RectTransform is passed over and its children are still visited.
void SyncTree(Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (RectTransform* rt = RectTransform::Of(t)) rt->ForceUpdateRectTransforms();
    for (int i = 0; i < t->childCount(); ++i) SyncTree(t->GetChild(i));
}

// Adds an object's graphics before those of its children, which gives the bottom-to-top order.
// Testing activeSelf is enough because the descent stops at the first inactive object; ancestors
// of the starting transform are not looked at. Canvases further down do not stop the walk, so
// their graphics are included.
void CollectGraphics(Transform* t, std::vector<Graphic*>& out) {
    if (!t->gameObject()->activeSelf()) return;
    for (const auto& c : t->gameObject()->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
    for (int i = 0; i < t->childCount(); ++i) CollectGraphics(t->GetChild(i), out);
}

}  // namespace

Canvas* Canvas::Create(const std::string& name, RenderMode mode, int sortingOrder, Transform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    if (!rt) return nullptr;
    Canvas* canvas = rt->gameObject()->AddComponent<Canvas>();
    if (!canvas) return nullptr;
    canvas->_renderMode = mode;
    canvas->_sortingOrder = sortingOrder;
    // Lays the rectangle out now instead of leaving it to the next layout stage.
    rt->ForceUpdateRectTransforms();
    return canvas;
}

std::vector<Canvas*> Canvas::RootCanvasesTopmostFirst() {
    std::vector<Canvas*> roots;
    for (const auto& ref : Enabled()) {
        Canvas* c = ref.Get();
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    // Canvases without an event camera come first. Between two with cameras, depth outranks
    // sorting order: depth 1 with order 0 goes ahead of depth 0 with order 5. The higher instance
    // id settles what is still tied.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        Camera* ca = a->eventCamera();
        Camera* cb = b->eventCamera();
        if ((ca == nullptr) != (cb == nullptr)) return ca == nullptr;
        if (ca && cb) {
            if (ca->depth() != cb->depth()) return ca->depth() > cb->depth();
            if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder > b->_sortingOrder;
            if (a->_planeDistance != b->_planeDistance) return a->_planeDistance < b->_planeDistance;
            return a->GetInstanceID() > b->GetInstanceID();
        }
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder > b->_sortingOrder;
        return a->GetInstanceID() > b->GetInstanceID();
    });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : RootCanvasesTopmostFirst()) SyncTree(canvas->transform());
}

// Makes sure there is a RectTransform and gives it a reference back to this canvas.
void Canvas::Awake() {
    RectTransform* rt = RectTransform::Of(transform());
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    if (rt) rt->_canvas = Ref<Canvas>(this);
    RectTransform::MarkLayoutChanged();
}

void Canvas::OnEnable() {
    auto& list = Enabled();
    // Entries whose canvas is gone are dropped here, so they do not pile up in the list.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Canvas>& r) { return !r; }), list.end());
    list.push_back(Ref<Canvas>(this));
    RectTransform::MarkLayoutChanged();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    Ref<Canvas> self(this);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Canvas>& r) { return !r || r == self; }),
               list.end());
    RectTransform::MarkLayoutChanged();
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    RectTransform::MarkLayoutChanged();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    RectTransform::MarkLayoutChanged();
}

void Canvas::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    RectTransform::MarkLayoutChanged();
}

// The returned reference is to the cache itself: a later call after a hierarchy change refills it,
// so callers must not keep it or its raw pointers across such a change.
const std::vector<Graphic*>& Canvas::Graphics() const {
    if (_graphicsStamp != Transform::HierarchyStamp()) {
        _graphics.clear();
        if (transform()) CollectGraphics(transform(), _graphics);
        _graphicsStamp = Transform::HierarchyStamp();
    }
    return _graphics;
}

const std::vector<Canvas::GraphicBounds>& Canvas::GraphicsWithBounds(const Camera* cam) const {
    // Must come before the stamp comparison, since it brings _graphicsStamp up to date.
    const std::vector<Graphic*>& graphics = Graphics();
    // There is a single cached set, so asking with a different camera rebuilds it.
    if (_boundsHierarchy == _graphicsStamp && _boundsLayout == RectTransform::LayoutStamp() && _boundsCamera == cam &&
        _bounds.size() == graphics.size())
        return _bounds;
    _bounds.clear();
    _bounds.reserve(graphics.size());
    for (Graphic* g : graphics) {
        RectTransform* rt = g->rectTransform();
        // A graphic without a RectTransform keeps its entry, with a default Rect as bounds.
        _bounds.push_back({g, rt, rt ? rt->ScreenBounds(cam) : Rect()});
    }
    _boundsHierarchy = _graphicsStamp;
    _boundsLayout = RectTransform::LayoutStamp();
    _boundsCamera = cam;
    return _bounds;
}

float Canvas::scaleFactor() const {
    float factor = _scaleFactor;
    // Finding no scaler is remembered too. Whether the scaler is enabled is tested on every call,
    // outside the cache.
    if (_scalerStamp != Transform::HierarchyStamp()) {
        _scaler = GetComponent<CanvasScaler>();
        _scalerStamp = Transform::HierarchyStamp();
    }
    if (CanvasScaler* scaler = _scaler.Get(); scaler && scaler->enabled()) {
        Rect px = pixelRect();
        factor = scaler->ComputeScaleFactor(Vector2(px.width, px.height));
    }
    // Zero, negative, infinite and NaN factors become 1, because DriveRoot divides by the result.
    return (factor > 0.0f && std::isfinite(factor)) ? factor : 1.0f;
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = Ref<Camera>(camera);
    RectTransform::MarkLayoutChanged();
}

Camera* Canvas::eventCamera() const {
    if (_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return _worldCamera.Get();
}

Rect Canvas::pixelRect() const {
    if (Camera* cam = eventCamera()) return cam->pixelRect();
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

namespace {

// The enabled canvas on t's object, or nullptr. Canvases always sit on a RectTransform.
Canvas* CanvasOn(Transform* t) {
    RectTransform* rt = RectTransform::Of(t);
    if (!rt) return nullptr;
    // The first canvas among its components, matched by type (Canvas is final): a cast through
    // the hierarchy for each component cost more than the walk up itself.
    for (const auto& held : rt->gameObject()->components()) {
        Component* component = held.get();
        if (component && typeid(*component) == typeid(Canvas)) {
            Canvas* c = static_cast<Canvas*>(component);
            // A disabled canvas counts as none, so walks through it carry on to the ancestors.
            return c->enabled() ? c : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (CanvasOn(t)) return false;
    return true;
}

// The walk goes on to the top and keeps the last canvas found, which is the outermost; with none
// above, the result is this canvas.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (Canvas* c = CanvasOn(t)) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

// For a 1920x1080 overlay with factor 2, the rectangle is 960x540 units, scaled by 2 and centred
// at (960, 540).
void Canvas::DriveRoot(RectTransform& rt) {
    Rect px = pixelRect();
    float s = scaleFactor();
    Camera* cam = eventCamera();
    // A move of the root, its ancestors or its camera changes DriveStamp, so the layout looks again.
    rt.WatchChanges();
    if (cam) cam->transform()->WatchChanges();
    Vector3 pos;
    Quaternion rot = Quaternion::Identity();
    float worldScale = s;
    if (!cam) {
        pos = Vector3(px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0.0f);
    } else {
        Transform* ct = cam->transform();
        pos = ct->position() + ct->forward() * _planeDistance;
        rot = ct->rotation();
        // Height of the view at the plane. With a 60 degree field of view and distance 100 it is
        // about 115.5; over 1080 pixels and with factor 2 the scale is about 0.214, so 540 units
        // fill the view's height. A viewport of zero height keeps the plain factor.
        float frustumHeight = cam->orthographic()
                                  ? 2.0f * cam->orthographicSize()
                                  : 2.0f * _planeDistance * std::tan(cam->fieldOfView() * Mathf::Deg2Rad * 0.5f);
        if (px.height > 0.0f) worldScale = frustumHeight / px.height * s;
    }
    // With both anchors at one point, sizeDelta is the full size, and the central pivot makes pos
    // the middle of the view.
    rt._anchorMin = Vector2::Zero();
    rt._anchorMax = Vector2::Zero();
    rt._pivot = Vector2(0.5f, 0.5f);
    rt._sizeDelta = Vector2(px.width / s, px.height / s);
    if (!(rt.position() == pos)) rt.SetPosition(pos);
    if (!(rt.rotation() == rot)) rt.SetRotation(rot);
    // Cancels the parent's scale: a world scale of 2 under a parent scaled by 4 needs a local 0.5.
    // An axis the parent scales to zero is left undivided.
    Vector3 parentScale = rt.parent() ? rt.parent()->lossyScale() : Vector3::One();
    auto divide = [](float v, float by) { return by != 0.0f ? v / by : v; };
    Vector3 local(divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), divide(worldScale, parentScale.z));
    if (!(rt.localScale() == local)) rt.SetLocalScale(local);
    // Read back after SetPosition, as the local position depends on the parent; both fields below
    // take this same value.
    Vector3 lp = rt.localPosition();
    rt._anchoredPosition = Vector2(lp.x, lp.y);
    rt._lastLocal = lp;
    rt._synced = true;
}

}  // namespace engine
