#include "painting/surfaces/EffectSurface.h"

#include <string>

#include "engine/core/Log.h"
#include "painting/surfaces/ColoringInputHandler.h"

void EffectSurface::SurfaceSetup() {
    BaseSurface::SurfaceSetup();
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) {
        handler->SetStrokeHandler(this);
        SetSurfaceInputHandler(handler);
    }
}

void EffectSurface::Activate() {
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) handler->EnableColoringInput(true);
    BaseSurface::Activate();
}

void EffectSurface::Deactivate() {
    if (::ColoringInputHandler* handler = ColoringInputHandler.Get()) handler->EnableColoringInput(false);
    BaseSurface::Deactivate();
}

bool EffectSurface::InputActive() const {
    const ::ColoringInputHandler* handler = ColoringInputHandler.Get();
    return handler != nullptr && handler->InputActive();
}

void EffectSurface::AddEffects(const std::vector<EffectSaveData>& effects) {
    engine::Log::Info("EffectSurface - " + std::to_string(effects.size()) + " effect records handed on");
    ++_effectSteps;
}
