/*
 * Tracks a control's pressed and inside flags from left-button and hover events, and lets it
 * interact only while both its own flag and the canvas groups allow it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::GroupsAllowInteraction(transform()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { _pointerInside = true; }

void Selectable::OnPointerExit(PointerEventData&) { _pointerInside = false; }

// Clears both flags so a control disabled in mid-press does not come back still pressed.
void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
}

}  // namespace engine
