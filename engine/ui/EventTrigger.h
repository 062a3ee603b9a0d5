#pragma once
// EventTrigger: a component with a list of entries, each an event type and a UI event of
// listeners; the entries can be added at run time. It takes every pointer event that reaches
// its object (as a handler of all of them, whether or not an entry wants it), and runs the
// entries of that type in list order.
//
//     EventTrigger::Entry entry;
//     entry.eventID = EventTriggerType::PointerDown;
//     entry.callback.AddListener([](BaseEventData& data) { ... });
//     trigger->triggers().push_back(std::move(entry));

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using TriggerEvent = UIEvent<BaseEventData&>;

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    std::vector<Entry>& triggers() { return _triggers; }
    const std::vector<Entry>& triggers() const { return _triggers; }

    void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

private:
    // Runs the entries of that type present when the event arrived; entries added meanwhile
    // wait for the next event.
    void Execute(EventTriggerType id, BaseEventData& eventData);

    std::vector<Entry> _triggers;
};

}  // namespace engine
