#pragma once
// The sticker layer of a stack, its own input handler. For now it only keeps its input gate:
// Activate opens it, Deactivate closes it; touches change nothing.

#include "painting/surfaces/BaseSurface.h"
#include "painting/surfaces/ISurfaceInputHandler.h"

class StickerSurface : public BaseSurface, public ISurfaceInputHandler {
public:
    void SurfaceSetup() override;
    void Activate() override { _active = true; }
    void Deactivate() override { _active = false; }
    void RefreshColoringPage() {}

    void OnDown(const engine::Vector3&) override {}
    void OnUp(const engine::Vector3&) override {}
    void OnUpdate(const engine::Vector3&) override {}
    void OnDragStart(const engine::Vector3&) override {}
    void OnDragUpdate(const engine::Vector3&, const engine::Vector3&) override {}
    void OnDragEnd(const engine::Vector3&) override {}
    void OnPinchStart(const engine::Vector3&, const engine::Vector3&) override {}
    void OnPinchUpdate(const engine::Vector3&, const engine::Vector3&) override {}
    void OnPinchEnd(const engine::Vector3&, const engine::Vector3&) override {}
};
