#pragma once
// Conversions between screen points and UI rectangles. `cam` is the camera of the element's
// canvas (Canvas::eventCamera), nullptr for an overlay canvas, whose world units are pixels.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
    // The ray that a screen point casts into the scene.
    static Ray ScreenPointToRay(const Camera* cam, const Vector2& screenPoint);
    // Where the screen point's ray meets the rectangle's plane; false when it misses the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    // The same for a ray already made (ScreenPointToRay), as when one ray is tested against many
    // rectangles; false when it misses the plane or meets it behind its origin.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Ray& ray, Vector3& worldPoint);
    // The same point in the rectangle's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    // Inside the rectangle: lower and left edges included, upper and right edges excluded.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint, const Camera* cam);
    // The screen-space bounding box of the rectangle's corners, in pixels.
    static Rect GetScreenRect(const RectTransform* rect, const Camera* cam);
};

}  // namespace engine
