/*
 * Links UI event records back to the event system and its input module, and keeps a pointer's
 * press history.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/EventSystem.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const { return _eventSystem.Get(); }

BaseInputModule* BaseEventData::currentInputModule() const {
    EventSystem* es = _eventSystem.Get();
    return es ? es->currentInputModule() : nullptr;
}

void PointerEventData::SetPointerPress(GameObject* press) {
    // Setting the same object again must not overwrite lastPress with the current press.
    if (pointerPress == press) return;
    lastPress = pointerPress;
    pointerPress = Ref<GameObject>(press);
}

}  // namespace engine
