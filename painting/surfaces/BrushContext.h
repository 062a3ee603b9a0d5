#pragma once
// The brush state of one stroke: the brush's parameters, its material copies with their shader
// parameters, the colour, and what the dab walk carries from one frame to the next (the distance
// since the last dab, the distance covered, where the finger lifted). A surface keeps one for live
// strokes and one for replays.

#include <cstdint>
#include <memory>
#include <vector>

#include "content/inventory/BrushItem.h"
#include "core/tween/Easing.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "painting/surfaces/PointBuffer.h"
#include "painting/surfaces/StrokeData.h"

class BrushContext {
public:
    BrushItem Brush;
    std::shared_ptr<engine::Material> BrushMaterialInstance;
    engine::Color Color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    float SegmentLeftOverDist = 0.0f;
    float StrokeDist = 0.0f;
    PointBuffer StrokeSegmentPoints;  // one frame's curve points, reused
    bool StrokeEnding = false;
    engine::Vector2 StrokeEndPoint;
    bool HaveFirstEndingPoint = false;
    engine::Vector2 FirstEndingPoint;
    Easing::Function TaperEaseFunc = nullptr;
    std::shared_ptr<engine::Material> StrokeMaterialInstance;
    // The settings of the stroke being drawn (its points stay empty).
    StrokeData PlaceholderStrokeData;
    int64_t DabCount = 0;  // dabs painted since the last snapshot
    float PatternScaleAdjustment = 1.0f;

    explicit BrushContext(float patternScaleAdjustment = 1.0f) : PatternScaleAdjustment(patternScaleAdjustment) {}

    // Resets the walk so its first step places a dab on the stroke's first point, takes the
    // taper ease and applies the brush.
    void StartStroke();
    void EndStroke(const engine::Vector2& endPoint);
    // The brush's textures and numbers onto the material copies.
    void ApplyBrush(const BrushItem& brush);
    void ApplyBrushColor(const engine::Color& color);
    void ReapplyAll();
    void FinalizeStroke() {}
    void Reset() {}
};
