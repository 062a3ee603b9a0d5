#pragma once
// Button: a Selectable that raises onClick when clicked (pressed and released over it) while it
// is active and interactable.

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UIEvent<>;

    ButtonClickedEvent& onClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    ButtonClickedEvent _onClick;
};

}  // namespace engine
