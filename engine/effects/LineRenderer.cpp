/*
 * Turns the list of points into a camera-facing strip. StripPoints measures the line in world
 * space and gives each point its width, colour and u; BuildGeometry and bounds both start from it,
 * so they follow the same points. The strip is worked out anew on each call, so the setters have
 * no cached result to refresh.
 */
#include "engine/effects/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/StripBuilder.h"
#include "engine/render/Camera.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("[LineRenderer] SetPosition: index " + std::to_string(index) + " out of range (" +
                   std::to_string(positionCount()) + " points) on '" + name() + "'");
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("[LineRenderer] GetPosition: index " + std::to_string(index) + " out of range (" +
                   std::to_string(positionCount()) + " points) on '" + name() + "'");
        return Vector3::Zero();
    }
    return _positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) return _positions;
    std::vector<Vector3> out(_positions.size());
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // Moves the points only; widths are not multiplied by the object's scale.
    for (size_t i = 0; i < out.size(); ++i) out[i] = m.MultiplyPoint3x4(_positions[i]);
    return out;
}

void LineRenderer::SetStartWidth(float width) {
    // Read before the curve and multiplier it depends on are replaced. With a flat curve of 1 and
    // multiplier 2, a start width of 0.5 gives a ramp from 0.5 to 2 with multiplier 1.
    float end = endWidth();
    _widthCurve = AnimationCurve::Linear(0.0f, width, 1.0f, end);
    _widthMultiplier = 1.0f;
}

void LineRenderer::SetEndWidth(float width) {
    // The old start width is taken with its multiplier, which is then reset to 1 so that it is not
    // applied twice. Any curve shape between the ends is lost.
    float start = startWidth();
    _widthCurve = AnimationCurve::Linear(0.0f, start, 1.0f, width);
    _widthMultiplier = 1.0f;
}

void LineRenderer::SetNumCapVertices(int count) { _numCapVertices = std::clamp(count, 0, 90); }

std::vector<StripBuilder::Point> LineRenderer::StripPoints(bool& closed) const {
    std::vector<Vector3> line = WorldPositions();
    // Two points cannot form a loop and stay an open line. A closed triangle becomes four points,
    // so its last side counts in the length.
    closed = _loop && line.size() >= 3;
    if (closed) line.push_back(line.front());
    if (line.size() < 2) return {};
    std::vector<float> along(line.size(), 0.0f);
    // Running length up to each point: (0,0,0), (3,0,0), (3,4,0) give 0, 3 and 7.
    for (size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(line[i - 1], line[i]);
    const float total = along.back();
    const float segments = static_cast<float>(line.size() - 1);
    std::vector<StripBuilder::Point> points(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // When all points coincide the length is 0, and t is spread by index instead: three points
        // get 0, 0.5 and 1. At least two points remain here, so segments is never 0.
        float t = total > 0.0f ? along[i] / total : static_cast<float>(i) / segments;
        float u = t;
        // For the middle point of a line with lengths 0, 3 and 7, u is 3/7 in Stretch, 3 in Tile,
        // 0.5 in DistributePerSegment and 1 in RepeatPerSegment.
        switch (_textureMode) {
            case LineTextureMode::Stretch: u = t; break;
            case LineTextureMode::Tile: u = along[i]; break;
            case LineTextureMode::DistributePerSegment: u = static_cast<float>(i) / segments; break;
            case LineTextureMode::RepeatPerSegment: u = static_cast<float>(i); break;
        }
        // Width and colour are read at t, not u, so the texture mode does not affect them.
        points[i] = {line[i], _widthCurve.Evaluate(t) * _widthMultiplier, _colorGradient.Evaluate(t), u};
    }
    return points;
}

bool LineRenderer::BuildGeometry(const Camera& camera, EffectGeometry& out) const {
    out.Begin(*this, camera);
    bool closed = false;
    const std::vector<StripBuilder::Point> points = StripPoints(closed);
    // Begin has already run, so out holds no earlier triangles even when this returns false.
    if (points.empty()) return false;
    StripBuilder::Build(points, closed, _numCapVertices, camera, out);
    return !out.empty();
}

Bounds LineRenderer::bounds() const {
    bool closed = false;
    const std::vector<StripBuilder::Point> points = StripPoints(closed);
    // A single point also falls back to the base class's bounds, since StripPoints gives nothing
    // for fewer than two.
    return points.empty() ? Renderer::bounds() : StripBuilder::BoundsOf(points);
}

}  // namespace engine
