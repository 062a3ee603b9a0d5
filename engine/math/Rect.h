#pragma once
// Axis-aligned 2D rectangle (position and size), Unity's Rect semantics.

#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With a negative width xMin is greater than xMax, as in Unity.
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // Setting a min keeps the max where it was and the other way round.
    constexpr void SetXMin(float value) { float oldMax = XMax(); x = value; width = oldMax - x; }
    constexpr void SetYMin(float value) { float oldMax = YMax(); y = value; height = oldMax - y; }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr void SetPosition(const Vector2& value) { x = value.x; y = value.y; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr void SetSize(const Vector2& value) { width = value.x; height = value.y; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(const Vector2& value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Min edges inside, max edges outside.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    // Uses x and y only.
    constexpr bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
    // True when the interiors intersect (touching edges do not overlap).
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
    }

    // (0, 0) is the min corner, (1, 1) the max corner; coordinates clamped to 0..1.
    static constexpr Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalizedCoords) {
        return {Mathf::Lerp(rect.x, rect.XMax(), normalizedCoords.x), Mathf::Lerp(rect.y, rect.YMax(), normalizedCoords.y)};
    }
    static constexpr Vector2 PointToNormalized(const Rect& rect, const Vector2& point) {
        return {Mathf::InverseLerp(rect.x, rect.XMax(), point.x), Mathf::InverseLerp(rect.y, rect.YMax(), point.y)};
    }

    // Exact comparison.
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

    // "(x:0.00, y:0.00, width:1.00, height:1.00)"
    std::string ToString() const;
};

}  // namespace engine
