#pragma once
// Selectable: the base of interactive UI controls (Button). It takes pointer down, up, enter and
// exit on its object (so they stop here on the way up the hierarchy) and tracks whether it is
// pressed and whether the pointer is inside. It is interactable when its own flag is on and no
// canvas group above forbids interaction.

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    // Default true.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    virtual bool IsInteractable() const;
    // Enabled and active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }
    bool IsPressed() const { return IsActive() && _pointerDown; }
    bool IsPointerInside() const { return _pointerInside; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _pointerDown = false;
    bool _pointerInside = false;
};

}  // namespace engine
