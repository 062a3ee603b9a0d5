/*
 * Turns groups of control points into a drawn line with caps and runs its growth. UpdatePath
 * collects the points, has BezierPath sample them and hands the result to UpdateLine, which also
 * places the caps. AnimatePath copies the finished path; from then on Update calls Grow, which
 * draws a longer and longer front part of that copy until StopAnimatePath. The _animating flag
 * decides which of the two runs and which points the caps follow. Awake has to come first, as
 * UpdatePath and AnimatePath return at once without the path object it makes.
 */
#include "core/paths/BezierPathDisplay.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

namespace {

constexpr float kMaxAnimateTime = 2.0f;
// Least share of its step that the tip is drawn along, so that a newly added tip does not lie on
// the point before it and the end cap still has a direction to take.
constexpr float kMinTipStep = 0.01f;

std::vector<Vector3> FirstPoints(const std::vector<Vector3>& points, int count) {
    // A negative count becomes 0 and a count past the end becomes the size, so asking a path of 2
    // points for 3 gives 2.
    const auto n = static_cast<std::ptrdiff_t>(std::min<size_t>(static_cast<size_t>(std::max(count, 0)), points.size()));
    return std::vector<Vector3>(points.begin(), points.begin() + n);
}

}  // namespace

void BezierPathDisplay::Awake() { _path = std::make_unique<BezierPath>(); }

void BezierPathDisplay::Start() {
    // Comes before the visibility is set, because drawing creates the line and caps and ShowLine
    // reaches only those that exist.
    UpdatePath();
    if (Style.AnimateOnStart)
        AnimatePath();
    else
        ShowLine(ShowOnStart);
}

void BezierPathDisplay::Update() {
    if (_animating)
        Grow();
    else
        UpdatePath();
}

void BezierPathDisplay::UpdatePath() {
    if (!_path || PathGrps.empty()) return;
    // CreateCurve appends, so without this the path would get longer with every idle frame.
    _path->DeletePath();
    std::vector<Vector3> points;
    for (const BezierPathGroup& group : PathGrps) {
        points.clear();
        for (const auto& ref : group.Points)
            if (engine::Transform* point = ref.Get()) points.push_back(point->localPosition());
        if (points.size() == static_cast<size_t>(BezierPath::CURVE_POINTS)) {
            // Four points are one curve, so a PathSegments of 10 adds 11 points, the first control
            // point and 10 samples. Two groups give 22 points, joined into a single line.
            _path->PointCount = PathSegments;
            _path->CreateCurve(points);
        } else {
            engine::Log::Info("Not enough points for path! Need " + std::to_string(BezierPath::CURVE_POINTS) +
                              " points!");
        }
    }
    UpdateLine(_path->PathPoints, Style.LineWidth, Style.LineColor);
}

void BezierPathDisplay::UpdateLine(const std::vector<Vector3>& points, float width, const engine::Color& colour) {
    // Material, texture mode, sorting order and cap vertices are read only when the line is made,
    // so later changes to them in Style do not reach it. Width and colour are set on each call
    // while the line is enabled.
    if (!_line) {
        engine::GameObject* go = engine::GameObject::Create("PathLine", transform());
        engine::LineRenderer* line = go->AddComponent<engine::LineRenderer>();
        if (Style.LineMaterial) line->SetSharedMaterial(Style.LineMaterial);
        line->SetTextureMode(Style.LineTextureMode);
        line->SetSortingOrder(Style.LineSortingOrder);
        line->SetNumCapVertices(Style.LineCapVertices);
        // The points are in this object's space, so the line has to move with its transform.
        line->SetUseWorldSpace(false);
        _line = line;
    }
    engine::LineRenderer* line = _line.Get();
    if (line->enabled()) {
        line->SetPositions(points);
        line->SetStartWidth(width);
        line->SetEndWidth(width);
        line->SetStartColor(colour);
        line->SetEndColor(colour);
    }
    UpdateEndPoints();
}

void BezierPathDisplay::UpdateEndPoints() {
    if (!_path) return;
    // During growth the end cap rides on the moving tip; the full path would put it at the far end
    // from the start.
    const std::vector<Vector3>& points = _animating ? _animatePoints : _path->PathPoints;
    PlaceCap(_startCap, Style.StartCap, "PathStartCap", points, true);
    PlaceCap(_endCap, Style.EndCap, "PathEndCap", points, false);
}

void BezierPathDisplay::PlaceCap(engine::Ref<engine::SpriteRenderer>& cap, const std::shared_ptr<engine::Sprite>& sprite,
                                 const char* objectName, const std::vector<Vector3>& points, bool start) {
    if (!sprite) return;
    if (!cap) {
        engine::GameObject* go = engine::GameObject::Create(objectName, transform());
        engine::SpriteRenderer* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        cap = renderer;
    }
    engine::SpriteRenderer* renderer = cap.Get();
    if (!renderer->enabled() || points.empty()) return;
    const size_t n = points.size();
    const Vector3& end = start ? points.front() : points.back();
    float angle = 0.0f;
    if (n >= 2) {
        // Out of the path: from its neighbour to the end point, on both axes.
        const Vector3& neighbour = start ? points[1] : points[n - 2];
        // For a path running right from (0, 0) to (10, 0) the start cap's direction is 180 degrees
        // and the end cap's is 0, before CapRotationOffset is added.
        angle = engine::Mathf::Atan2(end.y - neighbour.y, end.x - neighbour.x) * engine::Mathf::Rad2Deg;
    }
    engine::Transform* t = renderer->transform();
    t->SetLocalPosition(end);
    t->SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle + Style.CapRotationOffset));
    t->SetLocalScale(Vector3(Style.CapScale, Style.CapScale, Style.CapScale));
    renderer->SetSortingOrder(Style.CapSortingOrder);
}

void BezierPathDisplay::ShowLine(bool show) {
    if (engine::LineRenderer* line = _line.Get()) line->SetEnabled(show);
    if (engine::SpriteRenderer* cap = _startCap.Get()) cap->SetEnabled(show);
    if (engine::SpriteRenderer* cap = _endCap.Get()) cap->SetEnabled(show);
}

void BezierPathDisplay::ClearLine() {
    if (engine::LineRenderer* line = _line.Get()) line->SetPositionCount(0);
}

void BezierPathDisplay::AnimatePath() {
    if (_animating || !_path) return;
    // Runs while _animating is still false, so the copy taken below has the control points'
    // present places. Moving them later does not change a growth under way, nor its loops.
    UpdatePath();
    _animating = true;
    _animateStartTime = _animateLastPointTime = engine::Time::time();
    _animatePointsCount = _minAnimatePoints;
    _pathPoints = _path->PathPoints;
    _animatePoints = FirstPoints(_pathPoints, _minAnimatePoints);
    // This is AnimateTime times (2 - AnimateTimeScale): 1 s at a scale of 0.5 gives 1.5 s.
    _animateTime = engine::Mathf::Clamp(Style.AnimateTime + Style.AnimateTime * (1.0f - AnimateTimeScale), 0.0f,
                                        kMaxAnimateTime);
    ClearLine();
    ShowLine(false);
}

void BezierPathDisplay::Grow() {
    const float now = engine::Time::time();
    if (now - _animateStartTime > _animateTime + Style.AnimateHoldTime) {
        if (!Style.AnimateLoop) {
            StopAnimatePath();
        } else {
            // Only the clock and the count go back; the next call sees that the count differs from
            // the points drawn and cuts them to 3.
            _animateStartTime = now;
            _animatePointsCount = _minAnimatePoints;
            ShowLine(false);
        }
        return;
    }
    const int total = static_cast<int>(_pathPoints.size());
    bool grew = false;
    // The count was chosen at the end of the previous call. Copying afresh also puts the former
    // tip, which may have been drawn short of its place, on its real point.
    if (_animatePointsCount != static_cast<int>(_animatePoints.size())) {
        _animatePoints = FirstPoints(_pathPoints, _animatePointsCount);
        _animateLastPointTime = now;
        grew = true;
    }
    const int drawn = static_cast<int>(_animatePoints.size());
    // Enabled before UpdateLine below, since a disabled line takes no new points and a disabled
    // cap is not moved.
    if (drawn > _minAnimatePoints) ShowLine(true);
    if (drawn < total) {
        // The tip slides from the point before it towards its own path point.
        const float pointTime = _animateTime / static_cast<float>(total);
        // With 20 points and a growth of 1 s, each point has 0.05 s, so 0.02 s after the last one
        // was added the tip is 40% of the way.
        const float f = pointTime > 0.0f
                            ? engine::Mathf::Clamp((now - _animateLastPointTime) / pointTime, kMinTipStep, 1.0f)
                            : 1.0f;
        // At least 3 points are drawn here, because FirstPoints returns fewer only when the whole
        // path is shorter, so both indexes are in range.
        const Vector3& from = _pathPoints[drawn - 2];
        _animatePoints[drawn - 1] = from + (_pathPoints[drawn - 1] - from) * f;
        UpdateLine(_animatePoints, Style.LineWidth, Style.LineColor);
        const float progress = _animateTime > 0.0f ? engine::Mathf::Clamp01((now - _animateStartTime) / _animateTime) : 1.0f;
        // Used by the next call: halfway through the growth 20 points give 10, and once the time
        // is up all 20.
        _animatePointsCount = engine::Mathf::Clamp(engine::Mathf::RoundToInt(static_cast<float>(total) * progress),
                                                   _minAnimatePoints, total);
    } else if (grew) {
        // All points reached: the line ends on the path's last point for the hold.
        UpdateLine(_animatePoints, Style.LineWidth, Style.LineColor);
    }
}

void BezierPathDisplay::StopAnimatePath() {
    // Cleared first, so the next Update refills the emptied line from the control points if it is
    // shown, and a handler of OnComplete can call AnimatePath again. A stop in mid-growth raises
    // OnComplete too.
    _animating = false;
    ShowLine(ShowOnStart);
    ClearLine();
    OnComplete.Deliver(this);
}
