/*
 * Turns screen touches into calls on the stroke handler. OnDown, OnUpdate and OnUp return early
 * while input is off, then look up the surface manager and the handler afresh and stop if either
 * is null. Points are converted to surface space just before they are passed on, while the
 * remembered position stays in screen space so that distances are in pixels.
 */
#include "painting/surfaces/ColoringInputHandler.h"

#include "engine/core/Log.h"
#include "painting/surfaces/IStrokeHandler.h"
#include "painting/surfaces/SurfaceManager.h"

IStrokeHandler* ColoringInputHandler::StrokeHandler() const {
    return dynamic_cast<IStrokeHandler*>(_strokeHandler.Get());
}

void ColoringInputHandler::EnableColoringInput(bool enabled) {
    IStrokeHandler* handler = StrokeHandler();
    // Must run before the flag changes: OnUp returns at once when input is off, which would leave
    // the stroke open.
    if (handler != nullptr && handler->StrokeStarted()) OnUp(_prevStrokeInput);
    _inputActive = enabled;
}

void ColoringInputHandler::OnDown(const engine::Vector3& position) {
    engine::Log::Info("Coloring Input OnDown");
    if (!_inputActive) return;
    ::SurfaceManager* manager = SurfaceManager.Get();
    IStrokeHandler* handler = StrokeHandler();
    if (manager == nullptr || handler == nullptr) return;
    const engine::Vector3 point = manager->ConvertScreenPointToSurfacePoint(position);
    if (!manager->IsPointInsideSurface(point)) return;
    handler->StartStroke(point);
    _prevStrokeInput = position;
}

void ColoringInputHandler::OnUpdate(const engine::Vector3& position) {
    if (!_inputActive) return;
    ::SurfaceManager* manager = SurfaceManager.Get();
    IStrokeHandler* handler = StrokeHandler();
    if (manager == nullptr || handler == nullptr) return;
    // A rejected move leaves the remembered position alone, so slow moves add up: at threshold 1,
    // two steps of 0.6 pass on the second, at 1.2.
    if (engine::Vector3::Distance(position, _prevStrokeInput) < StrokeMoveThreshold) return;
    _prevStrokeInput = position;
    handler->AddToStroke(manager->ConvertScreenPointToSurfacePoint(position));
}

void ColoringInputHandler::OnUp(const engine::Vector3& position) {
    if (!_inputActive) return;
    ::SurfaceManager* manager = SurfaceManager.Get();
    IStrokeHandler* handler = StrokeHandler();
    if (manager == nullptr || handler == nullptr) return;
    handler->EndingStroke(manager->ConvertScreenPointToSurfacePoint(position));
}

void ColoringInputHandler::OnPinchStart(const engine::Vector3&, const engine::Vector3&) {
    IStrokeHandler* handler = StrokeHandler();
    if (handler != nullptr && handler->StrokeStarted()) handler->CancelStroke();
}
