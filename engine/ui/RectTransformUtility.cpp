/*
 * Converts between screen pixels and UI rectangles by casting a ray from the screen point onto the
 * rectangle's plane. The containment test builds on the local-point conversion, which builds on
 * the world-point one, so a miss at the plane makes all of them return false. Without a camera,
 * world x and y are read directly as pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (!cam) return Vector2(worldPoint.x, worldPoint.y);
    Vector3 p = cam->WorldToScreenPoint(worldPoint);
    return Vector2(p.x, p.y);
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, const Vector2& screenPoint) {
    if (cam) return cam->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Ray(Vector3(screenPoint.x, screenPoint.y, -10000.0f), Vector3::Forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    if (!rect) return false;
    return ScreenPointToWorldPointInRectangle(rect, ScreenPointToRay(cam, screenPoint), worldPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Ray& ray,
                                                              Vector3& worldPoint) {
    if (!rect) return false;
    Vector3 normal = rect->rotation() * Vector3::Back();
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero. On this and the other false
    // returns worldPoint keeps its old value.
    if (std::fabs(denom) < 1e-6f) return false;
    // Without a camera the ray starts at z -10000, so an unrotated rectangle at z 0 gives -10000 /
    // -1, a distance of 10000.
    float distance = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    // The local point and rect() are both relative to the pivot, so they compare directly.
    return rect->rect().Contains(local);
}

Rect RectTransformUtility::GetScreenRect(const RectTransform* rect, const Camera* cam) {
    if (!rect) return Rect();
    auto corners = rect->GetWorldCorners();
    // Starting from a real corner keeps the screen origin out of the box; a rotated rectangle gets
    // a box larger than itself.
    Vector2 lo = WorldToScreenPoint(cam, corners[0]);
    Vector2 hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector2 p = WorldToScreenPoint(cam, corners[i]);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
