#pragma once
// The wand's layer in the colouring place: the stroke handler of its own ColoringInputHandler,
// switched on by the wand tool. For now it only follows whether a stroke is in progress; it
// places no effects.

#include <vector>

#include "engine/core/Ref.h"
#include "painting/art/EffectSaveData.h"
#include "painting/surfaces/BaseSurface.h"
#include "painting/surfaces/IStrokeHandler.h"

class ColoringInputHandler;

class EffectSurface : public BaseSurface, public IStrokeHandler {
public:
    engine::Ref<::ColoringInputHandler> ColoringInputHandler;  // scene data

    void SurfaceSetup() override;
    void Activate() override;
    void Deactivate() override;
    void RefreshColoringPage() {}
    // A wand history step: each record's effect placed at its position, or its cell cleared
    // for an empty id. For now it only counts the steps it was handed.
    void AddEffects(const std::vector<EffectSaveData>& effects);
    int EffectStepsApplied() const { return _effectSteps; }
    // The input handler takes touches.
    bool InputActive() const;

    bool StrokeStarted() const override { return _stroke; }
    void StartStroke(const engine::Vector3&) override { _stroke = true; }
    void AddToStroke(const engine::Vector3&) override {}
    void EndingStroke(const engine::Vector3&) override { _stroke = false; }
    void CancelStroke() override { _stroke = false; }
    void FinalizeStroke() override { _stroke = false; }

private:
    bool _stroke = false;
    int _effectSteps = 0;
};
