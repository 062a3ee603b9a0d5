#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Process-wide and only compared, never shown.
uint64_t g_layoutStamp = 1;  // any layout setting changed (caches of world-space results)
uint64_t g_driveStamp = 1;   // a setting of the canvases or their scalers changed
}  // namespace

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    return go ? RectTransform::Of(go->transform()) : nullptr;
}

void RectTransform::MarkLayoutChanged() {
    ++g_layoutStamp;
    ++g_driveStamp;
}

// Each part only grows, so their sum changes whenever one does.
uint64_t RectTransform::LayoutStamp() {
    return Transform::LatestChangeStamp() + g_layoutStamp + Screen::ChangeStamp() + Camera::ChangeStamp();
}

// What every rectangle's layout reads besides its own settings, its local position and its
// ancestors' settings: the canvases' settings, the screen, the cameras, and the poses of the
// driven roots and their cameras (watched by DriveRoot).
uint64_t RectTransform::DriveStamp() {
    return g_driveStamp + Screen::ChangeStamp() + Camera::ChangeStamp() + Transform::WatchedChangeStamp();
}

// A rectangle's size or pivot changed: the rectangles laid out against it, and theirs, lay out
// again on their next query. A plain Transform between them ends the chain (its rectangle is
// empty whatever happens above).
void RectTransform::MarkChildrenDirty() {
    ++g_layoutStamp;
    MarkBelow(*this);
}

void RectTransform::MarkBelow(RectTransform& rt) {
    for (int i = 0, n = rt.childCount(); i < n; ++i) {
        RectTransform* child = RectTransform::Of(rt.GetChild(i));
        if (child == nullptr || child->_dirty) continue;  // a dirty one's children are dirty already
        child->_dirty = true;
        child->_checked = 0;
        MarkBelow(*child);
    }
}

Canvas* RectTransform::DrivingCanvas() const {
    Canvas* canvas = _canvas.Get();
    if (canvas && canvas->enabled() && canvas->renderMode() != RenderMode::WorldSpace && canvas->isRootCanvas())
        return canvas;
    return nullptr;
}

Rect RectTransform::ParentRect() const {
    auto* p = RectTransform::Of(parent());
    return p ? p->rect() : Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 lo(pr.x + _anchorMin.x * pr.width, pr.y + _anchorMin.y * pr.height);
    Vector2 hi(pr.x + _anchorMax.x * pr.width, pr.y + _anchorMax.y * pr.height);
    return Vector2(lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y);
}

Rect RectTransform::Sync() const {
    if (InLine(DriveStamp())) return _parentRect;
    return Relayout();
}

Rect RectTransform::Relayout() const {
    if (_syncing) return Rect();
    _syncing = true;
    _checked = 0;  // a query meanwhile comes back here
    auto* self = const_cast<RectTransform*>(this);
    Rect pr;
    if (Canvas* canvas = DrivingCanvas()) {
        canvas->DriveRoot(*self);
    } else {
        pr = ParentRect();
        Vector3 local = localPosition();
        // Moved by the plain Transform calls since layout last looked: take it as the new
        // anchored position. The first time the anchored position (0, 0 when new) wins.
        if (!_synced)
            _synced = true;
        else if (!(local == _lastLocal))
            _anchoredPosition = Vector2(local.x, local.y) - AnchorReference(pr);
        Vector2 want = AnchorReference(pr) + _anchoredPosition;
        if (want.x != local.x || want.y != local.y) self->SetLocalPosition(Vector3(want.x, want.y, local.z));
        _lastLocal = localPosition();
    }
    _parentRect = pr;
    _checked = DriveStamp();
    _dirty = false;
    _syncing = false;
    return pr;
}

void RectTransform::Apply(const Rect& pr) {
    if (DrivingCanvas()) {
        MarkLayoutChanged();
        _checked = 0;
        Sync();
        return;
    }
    Vector3 local = localPosition();
    Vector2 want = AnchorReference(pr) + _anchoredPosition;
    if (want.x != local.x || want.y != local.y) SetLocalPosition(Vector3(want.x, want.y, local.z));
    _lastLocal = localPosition();
    _synced = true;
}

// Children made before this rectangle took over laid out against an empty one.
void RectTransform::Awake() {
    MarkChildrenDirty();
    Sync();
}

void RectTransform::OnParentChanged() {
    _checked = 0;
    MarkChildrenDirty();
    Sync();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    Rect pr = Sync();
    _anchorMin = value;
    Apply(pr);
    MarkChildrenDirty();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Rect pr = Sync();
    _anchorMax = value;
    Apply(pr);
    MarkChildrenDirty();
}

void RectTransform::SetPivot(const Vector2& value) {
    Rect pr = Sync();
    _pivot = value;
    Apply(pr);
    MarkChildrenDirty();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Rect pr = Sync();
    _anchoredPosition = value;
    Apply(pr);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return Vector3(_anchoredPosition.x, _anchoredPosition.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    Rect pr = Sync();
    Vector3 local = localPosition();
    if (local.z != value.z) SetLocalPosition(Vector3(local.x, local.y, value.z));
    _lastLocal = localPosition();
    _anchoredPosition = Vector2(value.x, value.y);
    Apply(pr);
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Rect pr = Sync();
    _sizeDelta = value;
    Apply(pr);
    MarkChildrenDirty();
}

Vector2 RectTransform::offsetMin() const {
    Sync();
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
    Sync();
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    Rect pr = Sync();
    Vector2 offset = value - (_anchoredPosition - Vector2::Scale(_sizeDelta, _pivot));
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    Apply(pr);
    MarkChildrenDirty();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Rect pr = Sync();
    Vector2 offset = value - (_anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot));
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Apply(pr);
    MarkChildrenDirty();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = Sync();
    if (axis == Axis::Horizontal)
        _sizeDelta.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
    Apply(pr);
    MarkChildrenDirty();
}

Rect RectTransform::rect() const {
    Rect pr = Sync();
    Vector2 size((_anchorMax.x - _anchorMin.x) * pr.width + _sizeDelta.x,
                 (_anchorMax.y - _anchorMin.y) * pr.height + _sizeDelta.y);
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMin(), 0.0f)};
}

Rect RectTransform::ScreenBounds(const Camera* cam) const {
    uint64_t key = LayoutStamp();
    if (_boundsValid && _boundsKey == key && _boundsCamera == cam) return _bounds;
    Sync();
    constexpr float kHuge = 1e30f;
    Rect bounds(-kHuge, -kHuge, 2 * kHuge, 2 * kHuge);
    bool bounded = true;
    Vector2 lo, hi;
    auto corners = GetWorldCorners();
    for (size_t i = 0; i < corners.size() && bounded; ++i) {
        Vector2 p(corners[i].x, corners[i].y);
        if (cam) {
            Vector3 s = cam->WorldToScreenPoint(corners[i]);
            if (!(s.z > 0.0f)) bounded = false;  // beside or behind the camera
            p = Vector2(s.x, s.y);
        }
        lo = i == 0 ? p : Vector2::Min(lo, p);
        hi = i == 0 ? p : Vector2::Max(hi, p);
    }
    if (bounded && std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y)) {
        // Room for the rounding of the exact test.
        float margin = 0.5f + 1e-4f * std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
        bounds = Rect::MinMaxRect(lo.x - margin, lo.y - margin, hi.x + margin, hi.y + margin);
    }
    _bounds = bounds;
    _boundsKey = LayoutStamp();
    _boundsCamera = cam;
    _boundsValid = true;
    return _bounds;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

}  // namespace engine
