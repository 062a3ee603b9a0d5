/*
 * Keeps the link to the surface manager, casts the input handler component to its interface, and
 * fits the surface to the manager's rectangle.
 */
#include "painting/surfaces/BaseSurface.h"

#include "engine/ui/RectTransform.h"
#include "painting/surfaces/ISurfaceInputHandler.h"
#include "painting/surfaces/SurfaceManager.h"

void BaseSurface::Initialize(SurfaceManager* manager) { _manager = manager; }

ISurfaceInputHandler* BaseSurface::SurfaceInputHandler() const {
    return dynamic_cast<ISurfaceInputHandler*>(_inputHandler.Get());
}

void BaseSurface::ResetSize() {
    _rectTransform = engine::RectTransform::Of(transform());
    SurfaceManager* manager = _manager.Get();
    engine::RectTransform* canvas = manager ? manager->SurfaceRectTransform() : nullptr;
    // Without a canvas the rectangle keeps its place and size, though _rectTransform is already
    // set.
    if (_rectTransform == nullptr || canvas == nullptr) return;
    _rectTransform->SetPosition(canvas->position());
    _rectTransform->SetSizeDelta(canvas->rect().Size());
}
