#pragma once
// LineRenderer: a camera-facing strip through a list of points, in world space or in the
// object's local space (then moved, turned and scaled with it), optionally closed into a loop.
// The width curve (times widthMultiplier) and the colour gradient are read over the line's
// length from 0 at the first point to 1 at the last (the closing segment included for a loop).
// Open lines can get round end caps of numCapVertices vertices. A line draws with its first
// material, sorted among the 2D renderers by sorting layer and order (a Renderer).

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/effects/EffectGeometry.h"
#include "engine/effects/Gradient.h"
#include "engine/effects/StripBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// How u runs along the line: 0..1 over the whole line (Stretch), one unit per world unit
// (Tile), 0..1 spread evenly over the points (DistributePerSegment), or one unit per segment
// (RepeatPerSegment).
enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

class LineRenderer final : public Renderer {
public:
    int positionCount() const { return static_cast<int>(_positions.size()); }
    // New points are at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    // An index out of range is logged and changes nothing (reads zero).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Replaces every point (and the count).
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return _positions; }
    // Default true.
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    // Default: 1 along the whole line.
    const AnimationCurve& widthCurve() const { return _widthCurve; }
    void SetWidthCurve(AnimationCurve curve) { _widthCurve = std::move(curve); }
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    // Setting either makes the width a straight ramp from the start to the end width
    // (multiplier 1).
    float startWidth() const { return _widthCurve.Evaluate(0.0f) * _widthMultiplier; }
    void SetStartWidth(float width);
    float endWidth() const { return _widthCurve.Evaluate(1.0f) * _widthMultiplier; }
    void SetEndWidth(float width);
    // Default white.
    const Gradient& colorGradient() const { return _colorGradient; }
    void SetColorGradient(Gradient gradient) { _colorGradient = std::move(gradient); }
    Color startColor() const { return _colorGradient.Evaluate(0.0f); }
    void SetStartColor(const Color& color) { _colorGradient.SetFirstColor(color); }
    Color endColor() const { return _colorGradient.Evaluate(1.0f); }
    void SetEndColor(const Color& color) { _colorGradient.SetLastColor(color); }

    // Round end caps: extra vertices per end, 0..90. Default 0.
    int numCapVertices() const { return _numCapVertices; }
    void SetNumCapVertices(int count);
    LineTextureMode textureMode() const { return _textureMode; }
    void SetTextureMode(LineTextureMode mode) { _textureMode = mode; }

    // Fills `out` (cleared first) with the strip as `camera` sees it; false when there is none.
    bool BuildGeometry(const Camera& camera, EffectGeometry& out) const;

    // Around the points, widened by half the widest width (empty at the object without points).
    Bounds bounds() const override;
    std::string TypeLabel() const override { return "LineRenderer"; }

private:
    // The strip's points in world space with their widths, colours and u, the first repeated
    // at the end of a loop (`closed`); none for fewer than two.
    std::vector<StripBuilder::Point> StripPoints(bool& closed) const;

    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    bool _loop = false;
    AnimationCurve _widthCurve = AnimationCurve({Keyframe(0.0f, 1.0f)});
    float _widthMultiplier = 1.0f;
    Gradient _colorGradient;
    int _numCapVertices = 0;
    LineTextureMode _textureMode = LineTextureMode::Stretch;
};

}  // namespace engine
