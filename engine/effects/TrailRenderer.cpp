/*
 * Records where an object has been and turns that record into a drawable strip. Step trims and
 * extends the stored points; StripPoints reads them, newest first, into a list with widths,
 * colours and length fractions. BuildGeometry and bounds both start from that list, so what is
 * drawn and what is measured agree for the same state.
 */
#include "engine/effects/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectsWorld.h"
#include "engine/effects/StripBuilder.h"
#include "engine/render/Camera.h"

namespace engine {

TrailRenderer::TrailRenderer() { EffectsWorld::Get().Add(this); }

void TrailRenderer::SetStartColor(const Color& color) { _colorGradient.SetFirstColor(color); }
void TrailRenderer::SetEndColor(const Color& color) { _colorGradient.SetLastColor(color); }

void TrailRenderer::Clear() {
    _points.clear();
    _hasLastAdded = false;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("[TrailRenderer] GetPosition: index " + std::to_string(index) + " out of range on '" + name() + "'");
        return Vector3::Zero();
    }
    return _points[static_cast<size_t>(index)].position;
}

void TrailRenderer::Step() {
    const double now = Time::timeAsDouble();
    const double life = std::max(0.0f, _time);
    // Points are stored in order of birth, so the expired ones form a prefix that ends at the
    // first live point. With a life of 5, a point born at 2 goes at 7, since 5 < 5 is false.
    auto expired = std::find_if(_points.begin(), _points.end(), [&](const TrailPoint& p) { return now - p.born < life; });
    _points.erase(_points.begin(), expired);
    // Comes after the expiry, so a trail that has stopped emitting still fades out.
    if (!_emitting) return;
    Vector3 here = transform()->position();
    if (!_hasLastAdded || Vector3::Distance(here, _lastAdded) >= std::max(0.0f, _minVertexDistance)) {
        // A minimum distance of 0 lets an object at rest through the test above; this keeps it
        // from adding a coincident point every frame.
        if (_hasLastAdded && Vector3::Distance(here, _lastAdded) == 0.0f) return;
        _points.push_back({here, now});
        // Outlives the point itself, so an object at rest adds no new point once its last one has
        // expired.
        _lastAdded = here;
        _hasLastAdded = true;
    }
}

std::vector<StripBuilder::Point> TrailRenderer::StripPoints() const {
    // Head first.
    std::vector<Vector3> line;
    line.reserve(_points.size() + 1);
    if (_emitting) line.push_back(transform()->position());
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) line.push_back(it->position);
    if (line.size() < 2) return {};
    std::vector<float> along(line.size(), 0.0f);
    for (size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(line[i - 1], line[i]);
    const float total = along.back();
    // Guards the division below; the negated form also rejects a NaN length.
    if (!(total > 0.0f)) return {};
    std::vector<StripBuilder::Point> points(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // Points at distances 0, 1 and 4 along the strip get t = 0, 0.25 and 1.
        float t = along[i] / total;
        points[i] = {line[i], _widthCurve.Evaluate(t) * _widthMultiplier, _colorGradient.Evaluate(t), t};
    }
    return points;
}

bool TrailRenderer::BuildGeometry(const Camera& camera, EffectGeometry& out) const {
    out.Begin(*this, camera);
    const std::vector<StripBuilder::Point> points = StripPoints();
    if (points.empty()) return false;
    StripBuilder::Build(points, false, 0, camera, out);
    return !out.empty();
}

Bounds TrailRenderer::bounds() const {
    const std::vector<StripBuilder::Point> points = StripPoints();
    return points.empty() ? Renderer::bounds() : StripBuilder::BoundsOf(points);
}

}  // namespace engine
