#include "painting/surfaces/StrokeBuilder.h"

#include <cstring>

#include "engine/core/Log.h"
#include "painting/surfaces/CatmullRomSpline.h"

namespace {
engine::Vector2 Flat(const engine::Vector3& p) { return engine::Vector2(p.x, p.y); }

// Four lanes: the x and y of two curve points.
using Float4 = float __attribute__((vector_size(16)));

// The cubics' values at the times, written as points from out on, two points at a time; the
// same arithmetic as CubicPoly::eval.
void EvalInto(const CatmullRomSpline::CubicPoly& px, const CatmullRomSpline::CubicPoly& py,
              const std::vector<float>& times, engine::Vector2* out) {
    const Float4 c0 = {px.c0, py.c0, px.c0, py.c0};
    const Float4 c1 = {px.c1, py.c1, px.c1, py.c1};
    const Float4 c2 = {px.c2, py.c2, px.c2, py.c2};
    const Float4 c3 = {px.c3, py.c3, px.c3, py.c3};
    const size_t n = times.size();
    size_t k = 0;
    for (; k + 1 < n; k += 2) {
        const Float4 t = {times[k], times[k], times[k + 1], times[k + 1]};
        const Float4 v = c0 + t * (c1 + t * (c2 + t * c3));
        std::memcpy(static_cast<void*>(out + k), &v, sizeof v);
    }
    for (; k < n; ++k) out[k] = engine::Vector2(px.eval(times[k]), py.eval(times[k]));
}
}  // namespace

void StrokeBuilder::StartStroke(const engine::Vector3& surfacePoint) {
    engine::Log::Info("Stroke Builder: Start Stroke");
    _startingStroke = true;
    _endingStroke = false;
    _strokeActive = true;
    const engine::Vector2 p = Flat(surfacePoint);
    _segmentInputPoints.assign(2, p);
    _strokeInputPoints.assign(1, p);
}

void StrokeBuilder::AddToStroke(const engine::Vector3& surfacePoint) {
    if (!_strokeActive || _endingStroke) return;
    const engine::Vector2 p = Flat(surfacePoint);
    _segmentInputPoints.push_back(p);
    _strokeInputPoints.push_back(p);
}

void StrokeBuilder::EndingStroke(const engine::Vector3& surfacePoint) {
    _endingStroke = true;
    const engine::Vector2 p = Flat(surfacePoint);
    _segmentInputPoints.push_back(p);
    _segmentInputPoints.push_back(p);
    _strokeInputPoints.push_back(p);
}

void StrokeBuilder::GetAvailableStrokePoints(std::vector<engine::Vector2>& strokePoints) {
    std::vector<engine::Vector2>& w = _segmentInputPoints;
    const size_t m = w.size();
    if (_endingStroke && (m == 2 || m == 3)) {
        strokePoints.insert(strokePoints.end(), w.begin(), w.end());
        w.clear();
        return;
    }
    if (m < 4) return;
    if (_startingStroke) {
        strokePoints.push_back(w[0]);
        _startingStroke = false;
    }
    const int steps = CurveSteps > 0 ? CurveSteps : 1;
    if (_curveTimes.size() != static_cast<size_t>(steps) + 1) {
        _curveTimes.resize(static_cast<size_t>(steps) + 1);
        for (int k = 0; k <= steps; ++k) _curveTimes[k] = static_cast<float>(k) / static_cast<float>(steps);
    }
    const size_t perWindow = _curveTimes.size();
    size_t out = strokePoints.size();
    strokePoints.resize(out + (m - 3) * perWindow);
    // Consecutive windows share their knot gaps: each input pair's is taken once.
    _knotGaps.resize(m - 1);
    for (size_t i = 0; i + 1 < m; ++i) _knotGaps[i] = CatmullRomSpline::KnotGap(w[i], w[i + 1]);
    CatmullRomSpline::CubicPoly px, py;
    for (size_t i = 0; i + 3 < m; ++i, out += perWindow) {
        CatmullRomSpline::InitCentripetalCR(w[i], w[i + 1], w[i + 2], w[i + 3], _knotGaps[i], _knotGaps[i + 1],
                                            _knotGaps[i + 2], px, py);
        EvalInto(px, py, _curveTimes, strokePoints.data() + out);
    }
    const engine::Vector2 second = w[m - 3], third = w[m - 2], fourth = w[m - 1];
    if (_endingStroke) strokePoints.push_back(fourth);
    w.clear();
    if (_strokeActive && !_endingStroke) {
        w.push_back(second);
        w.push_back(third);
        w.push_back(fourth);
    }
}

void StrokeBuilder::GetStrokeInputPoints(std::vector<engine::Vector2>& strokeInputPoints) const {
    strokeInputPoints.insert(strokeInputPoints.end(), _strokeInputPoints.begin(), _strokeInputPoints.end());
}
