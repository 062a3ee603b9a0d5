#include "engine/ui/EventTrigger.h"

#include "engine/core/Ref.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
    Ref<EventTrigger> self(this);
    std::size_t count = _triggers.size();
    for (std::size_t i = 0; i < count && self && i < _triggers.size(); ++i) {
        if (_triggers[i].eventID != id) continue;
        // A copy: a listener may add entries and move the list.
        TriggerEvent callback = _triggers[i].callback;
        callback.Invoke(eventData);
    }
}

}  // namespace engine
