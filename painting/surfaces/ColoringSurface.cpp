#include "painting/surfaces/ColoringSurface.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringUtils.h"
#include "painting/surfaces/SurfaceManager.h"

void ColoringSurface::Initialize(SurfaceManager* manager) {
    BaseSurface::Initialize(manager);
    _currentBrushContext = std::make_unique<BrushContext>(PatternScaleAdjustment);
    _undoBrushContext = std::make_unique<BrushContext>(PatternScaleAdjustment);
    _strokeBuilder = StrokeBuilder();
    _strokeDataList.clear();
    _currStrokeIndex = -1;
    SetBrush(DefaultBrush);
}

void ColoringSurface::SurfaceSetup() {
    ResetSize();
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) {
        handler->SetStrokeHandler(this);
        SetSurfaceInputHandler(handler);
    }
    if (SurfaceManager* manager = Manager()) manager->AlignCameraToSurface(BrushCamera.Get(), false);
}

void ColoringSurface::Activate() {
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) handler->EnableColoringInput(true);
    BaseSurface::Activate();
}

void ColoringSurface::Deactivate() {
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) handler->EnableColoringInput(false);
    BaseSurface::Deactivate();
}

void ColoringSurface::SetBrush(const BrushItem& brush) {
    BrushContext& context = *_currentBrushContext;
    context.Brush.ApplyItem(brush);
    context.BrushMaterialInstance = brush.BrushMaterial ? engine::Material::Copy(*brush.BrushMaterial) : nullptr;
    context.StrokeMaterialInstance = brush.StrokeMaterial ? engine::Material::Copy(*brush.StrokeMaterial) : nullptr;
    context.ApplyBrush(context.Brush);
    context.ApplyBrushColor(context.Color);
}

void ColoringSurface::StartStroke(const engine::Vector3& surfacePoint) {
    engine::Log::Info("Point: " + surfacePoint.ToString());
    if (_strokeBuilder.StrokeActive()) {
        // The previous stroke is still ending: draw what it has left and keep it.
        UpdateStroke();
        if (_strokeBuilder.StrokeActive()) FinalizeStrokeInternal(true);
    }
    _strokeBuilder.StartStroke(surfacePoint);
    _currentBrushContext->StartStroke();
}

void ColoringSurface::AddToStroke(const engine::Vector3& surfacePoint) { _strokeBuilder.AddToStroke(surfacePoint); }

void ColoringSurface::EndingStroke(const engine::Vector3& surfacePoint) {
    _strokeBuilder.EndingStroke(surfacePoint);
    _currentBrushContext->EndStroke(engine::Vector2(surfacePoint.x, surfacePoint.y));
}

void ColoringSurface::CancelStroke() {
    if (!_strokeBuilder.StrokeActive()) return;
    _strokeBuilder.FinalizeStroke();
    _currentBrushContext->FinalizeStroke();
}

void ColoringSurface::RefreshColoringPage() {
    engine::Log::Info("Clearing Coloring Canvas.");
    _strokeDataList.clear();
    _currStrokeIndex = -1;
}

void ColoringSurface::UpdateStroke() {
    if (!_strokeBuilder.StrokeActive()) return;
    if (_strokeBuilder.StrokeNeedsFinalizing()) {
        FinalizeStrokeInternal(true);
        return;
    }
    BrushContext& context = *_currentBrushContext;
    context.StrokeSegmentPoints.clear();
    _strokeBuilder.GetAvailableStrokePoints(context.StrokeSegmentPoints);
    if (!context.StrokeSegmentPoints.empty()) PaintStrokeSegment(context.StrokeSegmentPoints, context);
}

void ColoringSurface::PaintStrokeSegment(const std::vector<engine::Vector2>& points, BrushContext& context) {
    ColoringUtils::CalculateDabs(points, context,
                                 [](float, const engine::Vector2&, float, BrushContext& c) { ++c.DabCount; });
}

void ColoringSurface::FinalizeStrokeInternal(bool saveStroke) {
    _strokeBuilder.FinalizeStroke();
    _currentBrushContext->FinalizeStroke();
    if (saveStroke) SaveStroke();
}

void ColoringSurface::SaveStroke() {
    // A new stroke drops the undone ones after the current index.
    const size_t keep = static_cast<size_t>(_currStrokeIndex + 1);
    if (_strokeDataList.size() > keep) _strokeDataList.resize(keep);
    std::vector<engine::Vector2> points;
    _strokeBuilder.GetStrokeInputPoints(points);
    _strokeDataList.push_back(std::move(points));
    _currStrokeIndex = static_cast<int>(_strokeDataList.size()) - 1;
}
