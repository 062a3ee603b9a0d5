/*
 * Turns touches into UI events by keeping one pointer record per finger id from press to release.
 * For each touch the record is first given its new position and raycast, then the press or release
 * step runs, and a finger still down goes on to the enter/exit step and the drag step. These steps
 * share the record: the press stores which objects take the click and the drag, and the later
 * steps read them back. Handlers can destroy this module in the middle of a frame, so the frame
 * loop and the injected presses hold a Ref to it and test it before touching members again.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Time.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

constexpr float kDoubleClickTime = 0.3f;

// Compares squared lengths, which saves a square root. With a threshold of 10, a finger moved by
// (6, 8) gives 36 + 64 = 100, which meets 10 * 10 and starts the drag.
bool ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

}  // namespace

void StandaloneInputModule::OnDisable() { _pointerData.clear(); }

// A caller that sees created set must give the record its starting position, or the first delta
// would be measured from the position the new record came with.
std::shared_ptr<PointerEventData> StandaloneInputModule::GetPointerData(int pointerId, bool create, bool& created) {
    created = false;
    auto it = _pointerData.find(pointerId);
    if (it != _pointerData.end()) return it->second;
    if (!create) return nullptr;
    auto data = std::make_shared<PointerEventData>(eventSystem());
    data->pointerId = pointerId;
    _pointerData[pointerId] = data;
    created = true;
    return data;
}

std::shared_ptr<PointerEventData> StandaloneInputModule::GetLastPointerEventData(int pointerId) const {
    auto it = _pointerData.find(pointerId);
    return it == _pointerData.end() ? nullptr : it->second;
}

void StandaloneInputModule::RemovePointerData(const PointerEventData& data) {
    auto it = _pointerData.find(data.pointerId);
    // The address is compared as well as the id, so a different record stored under the same id
    // since then is left in place.
    if (it != _pointerData.end() && it->second.get() == &data) _pointerData.erase(it);
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    auto data = GetLastPointerEventData(pointerId);
    return data && data->pointerEnter != nullptr;
}

void StandaloneInputModule::UpdatePointer(PointerEventData& data, const Vector2& position, bool pressed) {
    data.Reset();
    // The delta needs the old position, so it is taken before the next line overwrites it.
    data.delta = pressed ? Vector2::Zero() : position - data.position;
    data.position = position;
    data.button = PointerEventData::InputButton::Left;
    EventSystem* es = eventSystem();
    data.pointerCurrentRaycast = es ? FindFirstRaycast(es->RaycastAll(position)) : RaycastResult();
}

std::shared_ptr<PointerEventData> StandaloneInputModule::GetTouchPointerEventData(const Touch& input, bool& pressed,
                                                                                bool& released) {
    bool created = false;
    auto data = GetPointerData(input.fingerId, true, created);
    // A finger seen for the first time counts as pressed whatever its phase. A touch whose first
    // report is already Ended is therefore pressed and released in the same call, and the press
    // block runs first.
    pressed = created || input.phase == TouchPhase::Began;
    released = input.phase == TouchPhase::Canceled || input.phase == TouchPhase::Ended;
    if (created) data->position = input.position;
    UpdatePointer(*data, input.position, pressed);
    // A cancelled touch loses its hit, so the release finds nothing under the finger to match with
    // the pressed click handler.
    if (input.phase == TouchPhase::Canceled) data->pointerCurrentRaycast.Clear();
    return data;
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    // Handlers may destroy objects at once: the hit is read again after each call.
    const Ref<GameObject>& over = data.pointerCurrentRaycast.gameObject;

    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::Zero();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;

        if (data.pointerEnter != over.Get()) {
            Ref<GameObject> target = over;
            HandlePointerExitAndEnter(data, target.Get());
            data.pointerEnter = target;
        }

        Ref<GameObject> newPressed(
            ExecuteEvents::ExecuteHierarchy(over.Get(), data, &IPointerDownHandler::OnPointerDown));
        Ref<GameObject> newClick(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get()));
        // With no pointer-down handler in the chain, the click handler stands in as the pressed
        // object and so gets the pointer-up too.
        if (!newPressed) newPressed = newClick;

        float time = Time::unscaledTime();
        if (newPressed && data.lastPress == newPressed) {
            float diff = time - data.clickTime;
            data.clickCount = diff < kDoubleClickTime ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        data.SetPointerPress(newPressed.Get());
        data.rawPointerPress = over;
        data.pointerClick = newClick;
        data.clickTime = time;
        // The drag target is fixed at the press, so a drag stays with that object after the finger
        // has left it.
        data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over.Get()));
    }

    if (released) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);

        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
        // A click needs the handler now under the finger to be the one found at the press, and no
        // drag to have taken the press away in between.
        if (data.pointerClick && data.pointerClick == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute(data.pointerClick.Get(), data, &IPointerClickHandler::OnPointerClick);

        // The press is cleared before end-drag is sent, while dragging is cleared after it: an
        // end-drag handler sees no pressed object but a drag still marked as running.
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
        data.pointerClick.Reset();

        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag.Reset();

        // A finger that lifts leaves whatever it was over.
        ExecuteEvents::ExecuteHierarchy(data.pointerEnter.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.pointerEnter.Reset();
        data.hovered.clear();
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    EventSystem* es = eventSystem();
    float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (data.dragging) {
        // When another object takes the drag, such as a scrolling list around a button, the press
        // ends here and cannot become a click. An object that handles both, such as a slider,
        // keeps its press.
        if (data.pointerPress != data.pointerDrag) {
            ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.SetPointerPress(nullptr);
            data.rawPointerPress.Reset();
        }
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
    }
}

bool StandaloneInputModule::ProcessTouchEvents() {
    std::vector<Touch> touches = Input::Touches();
    Ref<StandaloneInputModule> self(this);
    for (const Touch& touch : touches) {
        if (!self) break;
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false, released = false;
        // The shared pointer keeps the record alive through this pass even if a handler disables
        // the module and OnDisable empties the map.
        std::shared_ptr<PointerEventData> data = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(*data, pressed, released);
        if (!self) break;
        if (!released) {
            ProcessMove(*data);
            if (!self) break;
            ProcessDrag(*data);
        } else {
            // Dropped only after the release events have gone out, since they read the record; the
            // next touch with this id starts a new one.
            RemovePointerData(*data);
        }
    }
    return !touches.empty();
}

void StandaloneInputModule::Process() {
    if (!isActiveAndEnabled() || !eventSystem()) return;
    ProcessTouchEvents();
}

void StandaloneInputModule::InjectPress(int pointerId, const Vector2& screenPosition) {
    if (!eventSystem()) return;
    Ref<StandaloneInputModule> self(this);
    bool created = false;
    std::shared_ptr<PointerEventData> data = GetPointerData(pointerId, true, created);
    if (created) data->position = screenPosition;
    UpdatePointer(*data, screenPosition, true);
    ProcessTouchPress(*data, true, false);
    if (!self) return;
    ProcessMove(*data);
    if (!self) return;
    ProcessDrag(*data);
}

void StandaloneInputModule::InjectRelease(int pointerId, const Vector2& screenPosition) {
    if (!eventSystem()) return;
    Ref<StandaloneInputModule> self(this);
    bool created = false;
    // An id that was not pressed gets a temporary record with no pressed object, which is dropped
    // again below.
    std::shared_ptr<PointerEventData> data = GetPointerData(pointerId, true, created);
    if (created) data->position = screenPosition;
    UpdatePointer(*data, screenPosition, false);
    ProcessTouchPress(*data, false, true);
    if (self) RemovePointerData(*data);
}

}  // namespace engine
