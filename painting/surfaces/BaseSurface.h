#pragma once
// One layer of a painting stack. The surface manager initialises it, sets it up, switches its
// input on and off (Activate, Deactivate) and terminates it, and hands every touch to its
// SurfaceInputHandler, which the surface sets in its SurfaceSetup. Subclasses call the base
// operation where they extend one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ISurfaceInputHandler;
class SurfaceManager;

namespace engine {
class RectTransform;
}

class BaseSurface : public engine::Component {
public:
    // The component that receives this surface's touches (the surface itself or one beside it);
    // none once it is gone or when it is no input handler.
    ISurfaceInputHandler* SurfaceInputHandler() const;
    void SetSurfaceInputHandler(engine::Component* handler) { _inputHandler = handler; }

    virtual void Initialize(SurfaceManager* manager);
    virtual void Terminate() {}
    // The base: ResetSize.
    virtual void SurfaceSetup() { ResetSize(); }
    virtual void Activate() {}
    virtual void Deactivate() {}

    SurfaceManager* Manager() const { return _manager.Get(); }
    // The input gate of the subclasses that keep one; the base never changes it.
    bool IsActive() const { return _active; }

protected:
    // The surface's rectangle takes the manager's rectangle's world position and size.
    void ResetSize();

    engine::RectTransform* _rectTransform = nullptr;
    engine::Ref<SurfaceManager> _manager;
    engine::Ref<engine::Component> _inputHandler;
    bool _active = false;
};
