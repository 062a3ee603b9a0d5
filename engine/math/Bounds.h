#pragma once
// Axis-aligned 3D box (center and extents, the half size), Unity's Bounds semantics.

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, as in Unity.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& value) { extents = value * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Faces count as inside.
    constexpr bool Contains(const Vector3& point) const {
        Vector3 lo = Min(), hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Grows the box to include the point.
    constexpr void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    constexpr void Encapsulate(const Bounds& bounds) {
        Encapsulate(bounds.center - bounds.extents);
        Encapsulate(bounds.center + bounds.extents);
    }
    // Grows the size by amount along every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    // Touching faces intersect.
    constexpr bool Intersects(const Bounds& other) const {
        Vector3 lo = Min(), hi = Max(), olo = other.Min(), ohi = other.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    // The point itself when inside, else the nearest point on the box.
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        Vector3 lo = Min(), hi = Max();
        return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y), Mathf::Clamp(point.z, lo.z, hi.z)};
    }
    // Squared distance from the point to the box; 0 inside.
    constexpr float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    // Approximate, as Vector3.
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

    // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)"
    std::string ToString() const;
};

}  // namespace engine
