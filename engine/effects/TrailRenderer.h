#pragma once
// TrailRenderer: a camera-facing strip behind a moving object. While `emitting`, a point is
// added where the object is each time it has moved at least minVertexDistance from the point
// added last; every point is removed once it is `time` seconds old (scaled time), so a trail
// behind an object at rest shrinks to nothing. Trails step in FrameStage::Effects, after the
// particle systems.
//
// Drawing runs from the object (the head, at its current position while emitting) through the
// points, newest first: the width curve (times widthMultiplier) and the colour gradient are read
// over the trail's length, 0 at the head and 1 at the tail; u runs likewise. It draws with its
// first material, sorted among the 2D renderers by sorting layer and order (a Renderer).

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/effects/EffectGeometry.h"
#include "engine/effects/Gradient.h"
#include "engine/effects/StripBuilder.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class TrailRenderer final : public Renderer {
public:
    TrailRenderer();

    // Seconds a point lives. Default 5.
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    // Default 0.1.
    float minVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    // Default: 1 along the whole trail.
    const AnimationCurve& widthCurve() const { return _widthCurve; }
    void SetWidthCurve(AnimationCurve curve) { _widthCurve = std::move(curve); }
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    // Default white.
    const Gradient& colorGradient() const { return _colorGradient; }
    void SetColorGradient(Gradient gradient) { _colorGradient = std::move(gradient); }
    // The gradient's ends: setting one replaces the first (or last) colour and alpha keys.
    Color startColor() const { return _colorGradient.Evaluate(0.0f); }
    void SetStartColor(const Color& color);
    Color endColor() const { return _colorGradient.Evaluate(1.0f); }
    void SetEndColor(const Color& color);


    // Removes every point; the trail starts again where the object is.
    void Clear();
    // The points, oldest first (world space).
    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const;

    // Fills `out` (cleared first) with the strip as `camera` sees it; false when there is none.
    bool BuildGeometry(const Camera& camera, EffectGeometry& out) const;

    // Around the points, widened by half the widest width (empty at the object without points).
    Bounds bounds() const override;
    std::string TypeLabel() const override { return "TrailRenderer"; }

private:
    friend class EffectsWorld;

    struct TrailPoint {
        Vector3 position;
        double born = 0.0;
    };

    // One frame of the effects stage.
    void Step();
    // The strip's points from the head, with their widths, colours and u (none when it has
    // fewer than two or no length).
    std::vector<StripBuilder::Point> StripPoints() const;

    float _time = 5.0f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    AnimationCurve _widthCurve = AnimationCurve({Keyframe(0.0f, 1.0f)});
    float _widthMultiplier = 1.0f;
    Gradient _colorGradient;

    std::vector<TrailPoint> _points;
    bool _hasLastAdded = false;
    Vector3 _lastAdded;
};

}  // namespace engine
