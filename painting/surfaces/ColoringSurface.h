#pragma once
// The painting layer of a stack: the stroke handler of its ColoringInputHandler. A stroke's input
// points become curve points each frame (StrokeBuilder) and dabs along them (the dab walk with the
// live BrushContext); a finished stroke is kept in the stroke list. For now the dabs are only
// counted (DabCount of the live context); nothing is drawn.

#include <memory>
#include <vector>

#include "content/inventory/BrushItem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "painting/surfaces/BaseSurface.h"
#include "painting/surfaces/BrushContext.h"
#include "painting/surfaces/IStrokeHandler.h"
#include "painting/surfaces/StrokeBuilder.h"

class ColoringInputHandler;

namespace engine {
class Camera;
}

class ColoringSurface : public BaseSurface, public IStrokeHandler {
public:
    // Scene data.
    engine::Ref<::ColoringInputHandler> ColoringInputHandler;
    BrushItem DefaultBrush;
    float PatternScaleAdjustment = 1.0f;
    engine::Ref<engine::Camera> BrushCamera;

    void Initialize(SurfaceManager* manager) override;
    void Terminate() override {}
    void SurfaceSetup() override;
    void Activate() override;
    void Deactivate() override;

    bool StrokeStarted() const override { return _strokeBuilder.StrokeActive(); }
    void StartStroke(const engine::Vector3& surfacePoint) override;
    void AddToStroke(const engine::Vector3& surfacePoint) override;
    void EndingStroke(const engine::Vector3& surfacePoint) override;
    void CancelStroke() override;
    void FinalizeStroke() override { FinalizeStrokeInternal(true); }

    void SetBrush(const BrushItem& brush);
    // Empties the stroke list.
    void RefreshColoringPage();

    BrushContext* CurrentBrushContext() const { return _currentBrushContext.get(); }
    const StrokeBuilder& Builder() const { return _strokeBuilder; }
    // The saved strokes' input points, in order; strokes past the current index are undone.
    const std::vector<std::vector<engine::Vector2>>& Strokes() const { return _strokeDataList; }
    int CurrentStrokeIndex() const { return _currStrokeIndex; }

protected:
    void Update() override { UpdateStroke(); }

private:
    void UpdateStroke();
    void PaintStrokeSegment(const std::vector<engine::Vector2>& points, BrushContext& context);
    void FinalizeStrokeInternal(bool saveStroke);
    void SaveStroke();

    std::unique_ptr<BrushContext> _currentBrushContext = std::make_unique<BrushContext>();
    std::unique_ptr<BrushContext> _undoBrushContext = std::make_unique<BrushContext>();
    StrokeBuilder _strokeBuilder;
    std::vector<std::vector<engine::Vector2>> _strokeDataList;
    int _currStrokeIndex = -1;
};
