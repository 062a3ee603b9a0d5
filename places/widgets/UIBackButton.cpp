/*
 * Turns the back key into a click by raising OnClick directly, so neither Press nor
 * OnClickInternal of the button takes part.
 */
#include "places/widgets/UIBackButton.h"

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "places/widgets/StandardButton.h"

void UIBackButton::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) TrigggerButton();
}

void UIBackButton::TrigggerButton() {
    const std::function<bool()>& placeTakesInput = CurrentPlaceTakesInput.Value();
    // The first test covers an unset function, which would throw std::bad_function_call when
    // called.
    if (!placeTakesInput || !placeTakesInput()) return;
    StandardButton* button = GetComponent<StandardButton>();
    if (button == nullptr || !button->Interactable()) return;
    // The handlers may destroy the button, so it is reached through a Ref afterwards.
    engine::Ref<StandardButton> ref(button);
    engine::PointerEventData data(engine::EventSystem::current());
    button->OnClick.Invoke(data);
    if (ref && ref->DisableAfterClick) ref->SetInteractable(false);
}
