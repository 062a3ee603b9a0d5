#pragma once
// One finger's touches as a stroke: a press inside the canvas starts it, each move of at least
// StrokeMoveThreshold pixels from the last accepted one adds a point (also off the canvas), the
// release ends it. While input is off every touch is ignored; switching it off mid-stroke ends
// the stroke at the last accepted point. A pinch start cancels a stroke in progress.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "painting/surfaces/ISurfaceInputHandler.h"

class IStrokeHandler;
class SurfaceManager;

class ColoringInputHandler : public engine::Component, public ISurfaceInputHandler {
public:
    float StrokeMoveThreshold = 1.0f;        // screen pixels
    engine::Ref<::SurfaceManager> SurfaceManager;  // scene data; converts screen points

    // The surface drawing the strokes (a component that is an IStrokeHandler).
    void SetStrokeHandler(engine::Component* handler) { _strokeHandler = handler; }
    IStrokeHandler* StrokeHandler() const;

    void EnableColoringInput(bool enabled);
    bool InputActive() const { return _inputActive; }

    void OnDown(const engine::Vector3& position) override;
    void OnUpdate(const engine::Vector3& position) override;
    void OnUp(const engine::Vector3& position) override;
    void OnDragStart(const engine::Vector3&) override {}
    void OnDragUpdate(const engine::Vector3&, const engine::Vector3&) override {}
    void OnDragEnd(const engine::Vector3&) override {}
    void OnPinchStart(const engine::Vector3& first, const engine::Vector3& second) override;
    void OnPinchUpdate(const engine::Vector3&, const engine::Vector3&) override {}
    void OnPinchEnd(const engine::Vector3&, const engine::Vector3&) override {}

private:
    engine::Ref<engine::Component> _strokeHandler;
    engine::Vector3 _prevStrokeInput;
    bool _inputActive = true;
};
