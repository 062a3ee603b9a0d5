#pragma once
// Draws a path of cubic Bezier curves, one per group of 4 control points (the groups' local
// positions, as points of this object's space), as a line with optional sprite caps at both
// ends; the line and caps are child objects made on first use and kept.
//
// Idle, the path is recomputed (and, while visible, redrawn) every frame, so it follows its
// control points. AnimatePath grows it over AnimateTime (longer as AnimateTimeScale falls below
// 1, at most 2 s; no time from 2 up), holds it for AnimateHoldTime, then stops (raising
// OnComplete) or, with AnimateLoop, grows again. The line stays hidden while 3 points or fewer
// are drawn; the growth's last step draws the whole path.

#include <memory>
#include <vector>

#include "core/paths/BezierPath.h"
#include "core/paths/BezierPathDisplayStyle.h"
#include "core/paths/BezierPathGroup.h"
#include "core/signals/Callback.h"
#include "core/util/HandlerList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/effects/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class BezierPathDisplay : public engine::Component {
public:
    using PathAnimateCompleteDelegate = Callback<BezierPathDisplay*>;

    // Scene data.
    bool ShowOnStart = false;  // line visible when not growing
    int PathSegments = 10;     // samples per group
    float AnimateTimeScale = 1.0f;
    BezierPathDisplayStyle Style;
    std::vector<BezierPathGroup> PathGrps;
    // Raised with the display when a growth ends without loop.
    HandlerList<PathAnimateCompleteDelegate> OnComplete;

    // Recomputes the path from the groups (a group without exactly 4 usable points is skipped
    // with a log line) and draws it.
    void UpdatePath();
    // Starts growing; ignored while growing.
    void AnimatePath();
    void StopAnimatePath();
    // Switches the line and the caps that exist on or off.
    void ShowLine(bool show);
    // Draws the points (while the line is enabled) and places the caps.
    void UpdateLine(const std::vector<engine::Vector3>& points, float width, const engine::Color& colour);
    void ClearLine();
    // Places each enabled cap on its end of the points being drawn, pointing out of the path.
    void UpdateEndPoints();

    bool Animating() const { return _animating; }
    const BezierPath* Path() const { return _path.get(); }
    engine::LineRenderer* Line() const { return _line.Get(); }
    engine::SpriteRenderer* StartCapRenderer() const { return _startCap.Get(); }
    engine::SpriteRenderer* EndCapRenderer() const { return _endCap.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Grow();
    void PlaceCap(engine::Ref<engine::SpriteRenderer>& cap, const std::shared_ptr<engine::Sprite>& sprite,
                  const char* objectName, const std::vector<engine::Vector3>& points, bool start);

    std::unique_ptr<BezierPath> _path;
    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::SpriteRenderer> _startCap;
    engine::Ref<engine::SpriteRenderer> _endCap;
    bool _animating = false;
    float _animateTime = 1.0f;
    float _animateStartTime = 0.0f;
    float _animateLastPointTime = 0.0f;
    std::vector<engine::Vector3> _pathPoints;
    std::vector<engine::Vector3> _animatePoints;
    static constexpr int _minAnimatePoints = 3;
    int _animatePointsCount = _minAnimatePoints;
};
