#include "places/widgets/UIBackButton.h"

#include "core/managers/Manager.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "places/framework/LocationManager.h"
#include "places/widgets/StandardButton.h"

void UIBackButton::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) TrigggerButton();
}

void UIBackButton::TrigggerButton() {
    const LocationManager* places = Manager::LocationManager();
    const LocationController* place = places != nullptr ? places->CurrentLocation() : nullptr;
    if (place == nullptr || place->IsExiting() || place->IsInactive()) return;
    StandardButton* button = GetComponent<StandardButton>();
    // A switched-off button (pressed once already, or covered by another screen) stays unpressed.
    if (button == nullptr || !button->Interactable()) return;
    engine::Ref<StandardButton> ref(button);
    engine::PointerEventData data(engine::EventSystem::current());
    button->OnClick.Invoke(data);
    if (ref && ref->DisableAfterClick) ref->SetInteractable(false);
}
