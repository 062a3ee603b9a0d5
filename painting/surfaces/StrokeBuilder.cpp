#include "painting/surfaces/StrokeBuilder.h"

#include "engine/core/Log.h"
#include "painting/surfaces/CatmullRomSpline.h"

namespace {
engine::Vector2 Flat(const engine::Vector3& p) { return engine::Vector2(p.x, p.y); }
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
    CatmullRomSpline::CubicPoly px, py;
    for (size_t i = 0; i + 3 < m; ++i) {
        CatmullRomSpline::InitCentripetalCR(w[i], w[i + 1], w[i + 2], w[i + 3], px, py);
        for (int k = 0; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            strokePoints.emplace_back(px.eval(t), py.eval(t));
        }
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
