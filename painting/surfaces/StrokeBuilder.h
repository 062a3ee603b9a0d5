#pragma once
// The curve of one stroke. Input points arrive a few a frame; each frame GetAvailableStrokePoints
// turns the sliding window of the last four into CurveSteps + 1 curve points per window step
// (centripetal Catmull-Rom), keeping three points back for the next frame. The first point is
// doubled on start and the last on the lift, so the curve runs from the first input point to the
// lift point; a tap gives 11 copies of its point.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "painting/surfaces/PointBuffer.h"

class StrokeBuilder {
public:
    int CurveSteps = 8;

    void StartStroke(const engine::Vector3& surfacePoint);
    // Only while a stroke is active and not ending.
    void AddToStroke(const engine::Vector3& surfacePoint) {
        if (!_strokeActive || _endingStroke) return;
        const engine::Vector2 p(surfacePoint.x, surfacePoint.y);
        _segmentInputPoints.push_back(p);
        _strokeInputPoints.push_back(p);
    }
    // Also without an active stroke: the point goes into the window all the same.
    void EndingStroke(const engine::Vector3& surfacePoint);
    void FinalizeStroke() { _strokeActive = false; }

    bool StrokeActive() const { return _strokeActive; }
    bool StrokeNeedsFinalizing() const { return _strokeActive && _endingStroke && _segmentInputPoints.empty(); }

    // Appends the curve points that can be made now.
    void GetAvailableStrokePoints(std::vector<engine::Vector2>& strokePoints);
    void GetAvailableStrokePoints(PointBuffer& strokePoints);
    // Appends every input point of the stroke (what a saved stroke keeps).
    void GetStrokeInputPoints(std::vector<engine::Vector2>& strokeInputPoints) const;

private:
    template <typename Points>
    void AppendAvailable(Points& strokePoints);

    bool _startingStroke = false;
    bool _endingStroke = false;
    bool _strokeActive = false;
    std::vector<engine::Vector2> _segmentInputPoints;
    std::vector<engine::Vector2> _strokeInputPoints;
    std::vector<float> _curveTimes;  // k / CurveSteps for k = 0 .. CurveSteps
    float _knotGaps[2] = {0.0f, 0.0f};  // of the kept window's pairs (w[0], w[1]) and (w[1], w[2])
    bool _keptGaps = false;             // _knotGaps are those of the window's first points
};
