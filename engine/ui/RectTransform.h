#pragma once
// RectTransform: the Transform of a UI element. Its rectangle is placed inside the parent's
// rectangle by anchors (normalised points of the parent rectangle), a pivot (normalised point of
// its own rectangle), the anchored position (the pivot's offset from the anchor reference point)
// and the size delta (the size beyond the anchors' span), as in Unity's uGUI.
//
// Layout is kept lazily and cached: every query first brings this rectangle in line with its
// parent's current rectangle (and with the driving canvas for a canvas root), so a resized
// parent or a changed screen moves children on their next query. A change of a rectangle's size,
// anchors or pivot marks the rectangles below it; a new anchored position marks none (nothing
// lays out against a position). While nothing that a rectangle's layout reads has changed (its
// own local position, its ancestors' rectangles, the canvases, the screen, the cameras and the
// poses a canvas root follows), a query costs a few comparisons. Canvas::ForceUpdateCanvases brings whole canvases in line (the UI-layout stage
// does that once a frame). Moving the object through the plain Transform calls
// (SetLocalPosition, SetPosition, SetParent keeping the world position) is taken as a new
// anchored position on the next query.
//
// A new RectTransform starts at anchored position (0, 0), whatever the local position of the
// Transform it replaced. One whose parent has no rectangle lays out against an empty rectangle
// at the parent's origin.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // A new active GameObject with a RectTransform, under `parent` (or at the root of the active
    // scene) with identity local placement. Returns nullptr when no engine runs.
    static RectTransform* Create(const std::string& name, Transform* parent = nullptr);

    // Defaults: anchors (0.5, 0.5), pivot (0.5, 0.5), size delta (100, 100).
    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(const Vector2& value);
    Vector2 pivot() const { return _pivot; }
    // Keeps the anchored position, so the rectangle moves around the pivot.
    void SetPivot(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    // Lower-left corner's offset from the lower-left anchor, and upper-right corner's offset
    // from the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);
    // Sets the size along one axis, keeping the anchors (changes the size delta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // Corners in local / world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // A screen box (pixels) that holds every screen point whose ray meets the rectangle, a
    // little larger than needed; unbounded when a camera sees the rectangle from its side or
    // behind. Cached with the layout. For quick rejection before an exact test.
    Rect ScreenBounds(const Camera* cam) const;

    // Brings the local position in line with the anchors and the parent's rectangle now.
    void ForceUpdateRectTransforms() { Sync(); }

    // Calls visit(i, x) with the anchored x of each rect in order, each brought in line first as
    // by anchoredPosition(); x is NaN for an empty or gone handle. One pass over many rects
    // reads the layout stamps once (again only after a rect lays out).
    template <class Visit>
    static void ForEachAnchoredX(const Ref<RectTransform>* rects, size_t count, Visit&& visit) {
        uint64_t stamp = DriveStamp();
        for (size_t i = 0; i < count; ++i) {
            const RectTransform* rt = rects[i].Get();
            if (rt == nullptr) {
                visit(i, std::numeric_limits<float>::quiet_NaN());
                continue;
            }
            if (!rt->InLine(stamp)) {
                rt->Relayout();
                stamp = DriveStamp();
            }
            visit(i, rt->_anchoredPosition.x);
        }
    }

    // The transform as a RectTransform, or nullptr; no cast chain.
    static RectTransform* Of(Transform* t) { return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) {
        return t && t->isRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
    }
    // Tells the layout caches that a setting they read has changed (canvases, scalers).
    static void MarkLayoutChanged();
    // Changes whenever anything layout reads may have changed: transforms, layout settings, the
    // screen, cameras. Caches of world-space results (screen bounds) compare it.
    static uint64_t LayoutStamp();

protected:
    RectTransform() { _isRect = true; }
    void Awake() override;
    void OnParentChanged() override;

private:
    friend class Canvas;
    friend class GameObject;

    // Brings the local position in line with the layout; returns the parent's rectangle used
    // (empty for a canvas root).
    Rect Sync() const;
    // Nothing layout reads has changed since the last layout (the local position exactly as
    // layout left it, bit for bit), with `stamp` the current DriveStamp(). A zero whose sign
    // alone changed lays out again, to the same place.
    bool InLine(uint64_t stamp) const {
        static_assert(sizeof(Vector3) == 3 * sizeof(float));
        return _checked == stamp && std::memcmp(&localPosition(), &_lastLocal, sizeof(Vector3)) == 0;
    }
    // Sync's work when something changed.
    [[gnu::noinline]] Rect Relayout() const;
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Writes the local position from the anchored position (after a Sync).
    void Apply(const Rect& parentRect);
    // After a change of this rectangle's size or pivot: every rectangle laid out against it
    // (children, theirs, ...) lays out again on its next query.
    void MarkChildrenDirty();
    static void MarkBelow(RectTransform& rt);
    static uint64_t DriveStamp();
    Canvas* DrivingCanvas() const;

    Ref<Canvas> _canvas;  // the Canvas on this object, set by the canvas
    Vector2 _anchorMin = Vector2(0.5f, 0.5f);
    Vector2 _anchorMax = Vector2(0.5f, 0.5f);
    Vector2 _pivot = Vector2(0.5f, 0.5f);
    Vector2 _sizeDelta = Vector2(100.0f, 100.0f);
    mutable Vector2 _anchoredPosition;
    mutable Vector3 _lastLocal;   // the local position as layout last saw or wrote it
    mutable bool _synced = false;
    mutable bool _syncing = false;
    // DriveStamp() when this rectangle was last brought in line; 0 (never a stamp) while it
    // must lay out again: never laid out, marked dirty, reparented, or laying out now.
    mutable uint64_t _checked = 0;
    // An ancestor's rectangle changed since then.
    mutable bool _dirty = false;
    mutable Rect _parentRect;
    mutable uint64_t _boundsKey = 0;
    mutable const Camera* _boundsCamera = nullptr;
    mutable bool _boundsValid = false;
    mutable Rect _bounds;
};

}  // namespace engine
