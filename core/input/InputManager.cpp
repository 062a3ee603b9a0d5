/*
 * Each frame's touches take either the one-finger path, which keeps a table of pointers by finger
 * id with one active finger, or the two-finger path, which reuses a fixed pair of pointers. Both
 * paths change their pointers first and then call the On methods, which check the mask, write the
 * optional log line and deliver to the event's handler list. Handlers run inside these calls and
 * may call back into the manager, so what an ending needs is copied before its events go out.
 * Finger ids travel beside the events, through EventFingers, because the event signatures carry
 * positions only.
 */
#include "core/input/InputManager.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/console/OptionTable.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

using engine::Vector3;
using InputClasses::Pointer;

namespace {

// The runner's gesture log switch, per running engine.
struct GestureLog : engine::Service {
    bool on = false;
};

bool GestureLogOn() { return engine::Services::Get<GestureLog>().on; }

Vector3 ScreenPosition(const engine::Touch& touch) { return Vector3(touch.position); }

std::string PointText(const Vector3& p) {
    // Ordinary screen values fit easily, such as "(100.0, 200.0)"; snprintf cuts a longer text to
    // 63 characters and still terminates it.
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

std::string AtText(const Vector3& p) { return "at " + PointText(p); }
std::string AtText(const Vector3& a, const Vector3& b) { return "at " + PointText(a) + " and " + PointText(b); }

// The one UI test of a beginning touch or injected press: without an event system the press
// belongs to nobody.
bool PressAllowed(int pointerId) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && !events->IsPointerOverGameObject(pointerId);
}

}  // namespace

// Names the fingers of the events raised while it lives (for the gesture log).
class InputManager::EventFingers {
public:
    // The initialisers save the ids in force before the body replaces them, so scopes can nest. If
    // a handler of finger 0's down injects a press of pointer 5, the inner events are logged with
    // 5 and the outer ones go on with 0.
    EventFingers(InputManager& manager, int first, int second = -1)
        : _manager(manager), _first(manager._eventFinger), _second(manager._eventSecondFinger) {
        manager._eventFinger = first;
        manager._eventSecondFinger = second;
    }
    ~EventFingers() {
        _manager._eventFinger = _first;
        _manager._eventSecondFinger = _second;
    }
    // A copy would put the saved ids back a second time, at the wrong moment.
    EventFingers(const EventFingers&) = delete;
    EventFingers& operator=(const EventFingers&) = delete;

private:
    InputManager& _manager;
    int _first;
    int _second;
};

// ---- handler lists ----

void InputManager::AddDownListener(const InputPosition& handler) { _downListeners.Add(handler); }
void InputManager::RemoveDownListener(const InputPosition& handler) { _downListeners.Remove(handler); }
void InputManager::AddUpdateListener(const InputPosition& handler) { _updateListeners.Add(handler); }
void InputManager::RemoveUpdateListener(const InputPosition& handler) { _updateListeners.Remove(handler); }
void InputManager::AddUpListener(const InputPosition& handler) { _upListeners.Add(handler); }
void InputManager::RemoveUpListener(const InputPosition& handler) { _upListeners.Remove(handler); }
void InputManager::AddTapListener(const InputPosition& handler) { _tapListeners.Add(handler); }
void InputManager::RemoveTapListener(const InputPosition& handler) { _tapListeners.Remove(handler); }
void InputManager::AddDoubeTapListener(const InputPosition& handler) { _doubleTapListeners.Add(handler); }
void InputManager::RemoveDoubleTapListener(const InputPosition& handler) { _doubleTapListeners.Remove(handler); }

// One listener becomes three handlers in three lists. Adding and removing must name the same three
// methods, or a handler of a removed listener stays registered.
void InputManager::AddDragListener(InputInterfaces::IDragListener* listener) {
    using L = InputInterfaces::IDragListener;
    _dragStartListeners.Add(InputPosition(listener, &L::OnDragStart, "OnDragStart"));
    _dragUpdateListeners.Add(InputPositionDelta(listener, &L::OnDragUpdate, "OnDragUpdate"));
    _dragEndListeners.Add(InputPosition(listener, &L::OnDragEnd, "OnDragEnd"));
}

// The handlers are built anew from the same object and method, without the name given when adding,
// so matching must not come to depend on that name.
void InputManager::RemoveDragListener(InputInterfaces::IDragListener* listener) {
    using L = InputInterfaces::IDragListener;
    _dragStartListeners.Remove(InputPosition(listener, &L::OnDragStart));
    _dragUpdateListeners.Remove(InputPositionDelta(listener, &L::OnDragUpdate));
    _dragEndListeners.Remove(InputPosition(listener, &L::OnDragEnd));
}

void InputManager::AddSwipeListener(InputInterfaces::ISwipeListener* listener) {
    _swipeListeners.Add(InputSwipe(listener));
}

void InputManager::RemoveSwipeListener(InputInterfaces::ISwipeListener* listener) {
    _swipeListeners.Remove(InputSwipe(listener));
}

void InputManager::AddPinchListener(InputInterfaces::IPinchListener* listener) {
    using L = InputInterfaces::IPinchListener;
    _pinchStartListeners.Add(InputDoubleTouch(listener, &L::OnPinchStart, "OnPinchStart"));
    _pinchUpdateListeners.Add(InputDoubleTouch(listener, &L::OnPinchUpdate, "OnPinchUpdate"));
    _pinchEndListeners.Add(InputDoubleTouch(listener, &L::OnPinchEnd, "OnPinchEnd"));
}

void InputManager::RemovePinchListener(InputInterfaces::IPinchListener* listener) {
    using L = InputInterfaces::IPinchListener;
    _pinchStartListeners.Remove(InputDoubleTouch(listener, &L::OnPinchStart));
    _pinchUpdateListeners.Remove(InputDoubleTouch(listener, &L::OnPinchUpdate));
    _pinchEndListeners.Remove(InputDoubleTouch(listener, &L::OnPinchEnd));
}

void InputManager::AddRotationListener(InputInterfaces::IRotateListener* listener) {
    using L = InputInterfaces::IRotateListener;
    _rotateStartListeners.Add(InputDoubleTouch(listener, &L::OnRotateStart, "OnRotateStart"));
    _rotateUpdateListeners.Add(InputDoubleTouch(listener, &L::OnRotateUpdate, "OnRotateUpdate"));
    _rotateEndListeners.Add(InputDoubleTouch(listener, &L::OnRotateEnd, "OnRotateEnd"));
}

void InputManager::RemoveRotationListener(InputInterfaces::IRotateListener* listener) {
    using L = InputInterfaces::IRotateListener;
    _rotateStartListeners.Remove(InputDoubleTouch(listener, &L::OnRotateStart));
    _rotateUpdateListeners.Remove(InputDoubleTouch(listener, &L::OnRotateUpdate));
    _rotateEndListeners.Remove(InputDoubleTouch(listener, &L::OnRotateEnd));
}

// ---- delivery ----

void InputManager::LogEvent(const char* kind, const std::string& detail) const {
    // The ids come from the EventFingers scope in force: with 0 and 1 a pinch start reads "[Input]
    // PinchStart fingers 0 and 1 at ...", with one id it reads "finger 0", and an On method called
    // directly from outside any scope logs no finger at all.
    std::string line = std::string("[Input] ") + kind;
    if (_eventFinger >= 0 && _eventSecondFinger >= 0)
        line += " fingers " + std::to_string(_eventFinger) + " and " + std::to_string(_eventSecondFinger);
    else if (_eventFinger >= 0)
        line += " finger " + std::to_string(_eventFinger);
    line += ' ';
    line += detail;
    engine::Log::Info(line);
}

// The mask test comes first, so a masked event is neither logged nor delivered. The log test comes
// before the text is built, so no strings are made while logging is off. The other On methods keep
// this order.
void InputManager::OnDown(const Vector3& position) {
    if (!Enabled(TouchTypes::DOWN)) return;
    if (GestureLogOn()) LogEvent("Down", AtText(position));
    _downListeners.Deliver(position);
}

void InputManager::OnUpdate(const Vector3& position) {
    if (!Enabled(TouchTypes::UPDATE)) return;
    if (GestureLogOn()) LogEvent("Update", AtText(position));
    _updateListeners.Deliver(position);
}

void InputManager::OnUp(const Vector3& position) {
    if (!Enabled(TouchTypes::UP)) return;
    if (GestureLogOn()) LogEvent("Up", AtText(position));
    _upListeners.Deliver(position);
}

void InputManager::OnTap(const Vector3& position) {
    if (!Enabled(TouchTypes::TAP)) return;
    if (GestureLogOn()) LogEvent("Tap", AtText(position));
    _tapListeners.Deliver(position);
}

void InputManager::OnDoubleTap(const Vector3& position) {
    if (!Enabled(TouchTypes::DOUBLETAP)) return;
    if (GestureLogOn()) LogEvent("DoubleTap", AtText(position));
    _doubleTapListeners.Deliver(position);
}

void InputManager::OnDragStart(const Vector3& position) {
    if (!Enabled(TouchTypes::DRAG)) return;
    if (GestureLogOn()) LogEvent("DragStart", AtText(position));
    _dragStartListeners.Deliver(position);
}

void InputManager::OnDragUpdate(const Vector3& position, const Vector3& delta) {
    if (!Enabled(TouchTypes::DRAG)) return;
    if (GestureLogOn()) LogEvent("DragUpdate", AtText(position) + " delta " + PointText(delta));
    _dragUpdateListeners.Deliver(position, delta);
}

void InputManager::OnDragEnd(const Vector3& position) {
    if (!Enabled(TouchTypes::DRAG)) return;
    if (GestureLogOn()) LogEvent("DragEnd", AtText(position));
    _dragEndListeners.Deliver(position);
}

void InputManager::OnSwipe(const Vector3& start, const Vector3& end, float time) {
    if (!Enabled(TouchTypes::SWIPE)) return;
    if (GestureLogOn()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(time));
        LogEvent("Swipe", "from " + PointText(start) + " to " + PointText(end) + " in " + seconds + " s");
    }
    _swipeListeners.Deliver(start, end, time);
}

void InputManager::OnPinchStart(const Vector3& firstPosition, const Vector3& secondPosition) {
    if (!Enabled(TouchTypes::PINCH)) return;
    if (GestureLogOn()) LogEvent("PinchStart", AtText(firstPosition, secondPosition));
    _pinchStartListeners.Deliver(firstPosition, secondPosition);
}

void InputManager::OnPinchUpdate(const Vector3& firstPosition, const Vector3& secondPosition) {
    if (!Enabled(TouchTypes::PINCH)) return;
    if (GestureLogOn()) LogEvent("PinchUpdate", AtText(firstPosition, secondPosition));
    _pinchUpdateListeners.Deliver(firstPosition, secondPosition);
}

void InputManager::OnPinchEnd(const Vector3& firstPosition, const Vector3& secondPosition) {
    if (!Enabled(TouchTypes::PINCH)) return;
    if (GestureLogOn()) LogEvent("PinchEnd", AtText(firstPosition, secondPosition));
    _pinchEndListeners.Deliver(firstPosition, secondPosition);
}

void InputManager::OnRotateStart(const Vector3& firstPosition, const Vector3& secondPosition) {
    if (!Enabled(TouchTypes::ROTATE)) return;
    if (GestureLogOn()) LogEvent("RotateStart", AtText(firstPosition, secondPosition));
    _rotateStartListeners.Deliver(firstPosition, secondPosition);
}

void InputManager::OnRotateUpdate(const Vector3& firstPosition, const Vector3& secondPosition) {
    if (!Enabled(TouchTypes::ROTATE)) return;
    if (GestureLogOn()) LogEvent("RotateUpdate", AtText(firstPosition, secondPosition));
    _rotateUpdateListeners.Deliver(firstPosition, secondPosition);
}

void InputManager::OnRotateEnd(const Vector3& firstPosition, const Vector3& secondPosition) {
    if (!Enabled(TouchTypes::ROTATE)) return;
    if (GestureLogOn()) LogEvent("RotateEnd", AtText(firstPosition, secondPosition));
    _rotateEndListeners.Deliver(firstPosition, secondPosition);
}

// ---- recognition ----

void InputManager::Update() {
    if (!Active || InitState() != ::InitState::Active) return;
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    if (touches.empty()) return;  // fingers that vanished without an end keep their pointers
    _potentialTouches.assign(touches.begin(), touches.end());

    // The pair is the first two touches in list order, whatever their finger ids. One-finger
    // pointers are ended before the pair is handled, so a running drag gets its end and up before
    // the pinch starts; on later frames the table is already empty and the call costs almost
    // nothing.
    if (_multiActive && _potentialTouches.size() >= 2) {
        CancelAllPointers();
        TwoFingers(_potentialTouches[0], _potentialTouches[1]);  // further touches are ignored
        return;
    }
    // One finger of the pair is gone, so the gesture ends at the last known positions. The finger
    // that stays is no longer in the one-finger table, so its further moves make no events until
    // it begins again.
    if (_multiActive && _potentialTouches.size() == 1 && _firstPointer.Down && _secondPointer.Down) {
        EndTwoFingers(_firstPointer.Position, _secondPointer.Position);
        return;
    }
    // Counts down without the unsigned index wrapping: for three touches the body sees 2, 1, 0.
    // The order matters when two fingers begin in the same frame: the one listed first is handled
    // last and so ends up as the active one.
    for (std::size_t i = _potentialTouches.size(); i-- > 0;) OneFinger(_potentialTouches[i]);
}

void InputManager::OneFinger(const engine::Touch& touch) {
    const int id = touch.fingerId;
    const Vector3 position = ScreenPosition(touch);
    switch (touch.phase) {
        case engine::TouchPhase::Began: {
            auto it = _pointers.find(id);
            if (it != _pointers.end())
                it->second.Update(position);  // a finger whose touch was lost keeps its old start
            else
                it = _pointers.emplace(id, Pointer(position, id)).first;
            if (!PressAllowed(id)) return;  // stays in the table but never becomes active
            // Only one finger is active at a time. The previous one gets its drag end, if it was
            // dragging, and its up before the new finger's down; being cancelled, it makes no tap
            // or swipe.
            auto active = _pointers.find(ActiveTouchId);
            if (active != _pointers.end()) EndPointer(active->second, true);
            Pointer& pointer = it->second;
            pointer.Down = true;
            {
                EventFingers fingers(*this, id);
                OnDown(pointer.Position);
            }
            // Set only after the down handlers have run; during them ActiveTouchId still holds the
            // earlier value.
            ActiveTouchId = id;
            return;
        }
        case engine::TouchPhase::Ended: {
            // Read before any event goes out, because the handlers run below can change
            // ActiveTouchId.
            const bool wasActive = id == ActiveTouchId;
            auto it = _pointers.find(id);
            if (it != _pointers.end()) {
                if (wasActive) {
                    // The record is copied and erased before its events are raised, so handlers
                    // already see the table without this finger and the iterator is not used after
                    // they have run.
                    Pointer pointer = it->second;
                    pointer.Update(position);
                    _pointers.erase(it);
                    EndPointer(pointer, false);
                } else {
                    // A finger that began over the UI, or that lost its place to a later one,
                    // leaves without any event.
                    _pointers.erase(it);
                }
            }
            if (_pointers.empty() || wasActive) ActiveTouchId = -1;
            return;
        }
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: {
            if (touch.phase == engine::TouchPhase::Stationary && !UpdateWhenStationary) return;
            if (id != ActiveTouchId) return;
            // ActiveTouchId is public and may name a finger that is not in the table, so the
            // lookup is still checked.
            auto it = _pointers.find(id);
            if (it == _pointers.end()) return;
            it->second.Update(position);
            UpdatePointer(it->second);
            return;
        }
        case engine::TouchPhase::Canceled:
            return;  // the pointer stays as it is until the finger id begins again
    }
}

void InputManager::UpdatePointer(Pointer& pointer) {
    if (!pointer.Down) return;
    EventFingers fingers(*this, pointer.TouchId);
    // The distance is measured from where the finger went down, not from the last frame. With a
    // threshold of 10 and a start at x = 100, x = 110 is not yet a drag; x = 111 raises the start,
    // at 100, and no drag update in that frame; x = 115 in the next frame raises the first drag
    // update. Once begun, the drag goes on even if the finger returns to its start.
    if (!pointer.Drag && Vector3::Distance(pointer.StartPosition, pointer.Position) > DragDeltaThreshold) {
        pointer.Drag = true;
        OnDragStart(pointer.StartPosition);
    } else if (pointer.Drag) {
        OnDragUpdate(pointer.Position, pointer.Delta);
    }
    // Comes every time, after the drag event if there is one, so update handlers also hear a
    // finger that is not dragging.
    OnUpdate(pointer.Position);
}

// Raises, in this order, tap, swipe, drag end and up. A cancelled end keeps only the last two, so
// listeners can still close what they opened.
void InputManager::EndPointer(const Pointer& pointer, bool cancelled) {
    if (!pointer.Down) return;
    // Handlers may change the record (an injected end): work on a copy.
    const Pointer p = pointer;
    EventFingers fingers(*this, p.TouchId);
    const float t = engine::Time::time() - p.TouchTime;
    if (!cancelled) {
        // Tap and swipe are tested independently, so settings whose ranges overlap can give both.
        // With a tap limit of 0.3 s and 20 pixels, an end after 0.2 s at 5 pixels is a tap, while
        // one after exactly 0.3 s is not. While the time limits are at their default of 0 neither
        // can happen.
        if (t < TapTimeDelta && (p.Position - p.StartPosition).Magnitude() < TapDistanceTolerance)
            OnTap(p.Position);
        if (t < SwipeTimeDelta && Vector3::Distance(p.StartPosition, p.Position) > SwipeDistDelta)
            OnSwipe(p.StartPosition, p.Position, t);
    }
    if (p.Drag) OnDragEnd(p.Position);
    OnUp(p.Position);
}

void InputManager::CancelAllPointers() {
    ActiveTouchId = -1;  // an emptied table has no active finger
    if (_pointers.empty()) return;
    // Swapping empties the table before any event is raised, and the loop walks a local map that
    // no handler can reach. Pointers end in order of finger id; those that were never put down are
    // passed over by EndPointer.
    std::map<int, Pointer> ended;
    ended.swap(_pointers);
    for (const auto& entry : ended) EndPointer(entry.second, true);
}

void InputManager::TwoFingers(const engine::Touch& first, const engine::Touch& second) {
    using engine::TouchPhase;
    auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    // A beginning of either finger starts the gesture afresh for both, so a second finger joining
    // one that is already moving takes both start positions from this frame.
    if (either(TouchPhase::Began)) {
        StartTwoFingers(first, second);
        return;
    }
    // Updates and ends belong to a gesture that has started.
    if (!_firstPointer.Down || !_secondPointer.Down) return;
    // A move outranks an end. If one finger moves while the other ends, this frame gives an
    // update, and the end follows when Update next finds a single touch. An end is handled here
    // when, for example, both fingers lift in the same frame.
    if (either(TouchPhase::Moved) || (UpdateWhenStationary && either(TouchPhase::Stationary)))
        UpdateTwoFingers(first, second);
    else if (either(TouchPhase::Ended))
        EndTwoFingers(ScreenPosition(first), ScreenPosition(second));
}

void InputManager::StartTwoFingers(const engine::Touch& first, const engine::Touch& second) {
    const float now = engine::Time::time();
    // Both records are filled by the same steps and share one start time.
    const std::pair<Pointer*, const engine::Touch*> starts[] = {{&_firstPointer, &first}, {&_secondPointer, &second}};
    for (const auto& [pointer, touch] : starts) {
        pointer->Down = true;
        pointer->TouchId = touch->fingerId;
        pointer->StartPosition = ScreenPosition(*touch);
        pointer->TouchTime = now;
        pointer->Update(ScreenPosition(*touch));
    }
    // The positions are copied because a pinch handler may inject a press, which overwrites
    // _firstPointer before the rotate start is raised.
    const Vector3 a = _firstPointer.Position;
    const Vector3 b = _secondPointer.Position;
    EventFingers fingers(*this, first.fingerId, second.fingerId);
    OnPinchStart(a, b);
    OnRotateStart(a, b);
}

void InputManager::UpdateTwoFingers(const engine::Touch& first, const engine::Touch& second) {
    _firstPointer.Update(ScreenPosition(first));
    _secondPointer.Update(ScreenPosition(second));
    // The vector from the first finger to the second, before and after this frame, gives both
    // tests. From (100, 0) to (110, 0) the length changes by 10 and the angle by nothing: a pinch
    // if the threshold is below 10. From (100, 0) to (0, 100) the length stays 100 and the angle
    // changes by 90 degrees: a rotation only. Changes too small to pass are not added up over
    // frames.
    const Vector3 oldSpan = _secondPointer.LastPosition - _firstPointer.LastPosition;
    const Vector3 newSpan = _secondPointer.Position - _firstPointer.Position;
    const float oldAngle = Vector3::Angle(oldSpan.Normalized(), Vector3::Right());
    const float newAngle = Vector3::Angle(newSpan.Normalized(), Vector3::Right());
    const bool rotated = std::fabs(newAngle - oldAngle) > RotationDeltaThreshold;
    const bool pinched = std::fabs(newSpan.Magnitude() - oldSpan.Magnitude()) > PinchDeltaThreshold;
    const Vector3 a = _firstPointer.Position;
    const Vector3 b = _secondPointer.Position;
    EventFingers fingers(*this, first.fingerId, second.fingerId);
    // Rotation goes out before pinch here, whereas the start and the end raise pinch first.
    if (rotated) OnRotateUpdate(a, b);
    if (pinched) OnPinchUpdate(a, b);
}

// Taken by value, because the caller may pass the pointers' own positions, which the Update calls
// below change.
void InputManager::EndTwoFingers(Vector3 first, Vector3 second) {
    _firstPointer.Update(first);
    _secondPointer.Update(second);
    // Cleared before the events, so a handler that injects an end finds nothing down and cannot
    // end the pair again.
    _firstPointer.Down = false;
    _secondPointer.Down = false;
    const Vector3 a = _firstPointer.Position;
    const Vector3 b = _secondPointer.Position;
    EventFingers fingers(*this, _firstPointer.TouchId, _secondPointer.TouchId);
    OnPinchEnd(a, b);
    OnRotateEnd(a, b);
}

// ---- injected single pointer ----

void InputManager::FakeSingleInputStart(const Vector3& position, int pointerId) {
    // The injected press uses _firstPointer, the same record as the first finger of a pair, so
    // whichever starts later takes it over. No moves are followed between start and end, so it
    // makes no drag or update events.
    if (!PressAllowed(pointerId)) return;
    _firstPointer.TouchId = pointerId;
    _firstPointer.Down = true;
    _firstPointer.Drag = false;
    _firstPointer.StartPosition = position;
    _firstPointer.TouchTime = engine::Time::time();
    _firstPointer.Update(position);
    EventFingers fingers(*this, pointerId);
    OnDown(position);
}

// The id is ignored: the end closes whatever _firstPointer holds, and the log shows the id given
// at the start. The usual tap and swipe tests apply: with limits of 0.5 s and 50 pixels, a press
// at x = 100 ended at x = 400 after 0.1 s gives a swipe and then an up.
void InputManager::FakeSingleInputEnd(const Vector3& position, int) {
    if (!_firstPointer.Down) return;
    _firstPointer.Update(position);
    // The copy carries the events while the record is already free, so a handler may inject a new
    // press at once; clearing Down afterwards would wipe that press out.
    const Pointer ended = _firstPointer;
    _firstPointer.Down = false;
    _firstPointer.Drag = false;
    EndPointer(ended, false);
}

// ---- life cycle ----

engine::Routine InputManager::Initialize() {
    // Handler lists, settings and pointers are left as they are.
    ActiveTouchId = -1;
    _activeTouchTypes = TouchTypes::ALL;
    co_await engine::NextFrame();
}

namespace {
// The constant is there for its initialiser, which registers the option while the program's static
// objects are set up. The switch itself is set only when the option's function is called, for the
// engine then running.
const bool kLogGestures = engine::OptionTable::Add({
    "--log-gestures", "", "log one line per gesture event", nullptr, [](const std::string&) {
        InputManager::SetGestureLogging(true);
        return std::string();
    },
    false, engine::HelpGroup::Look});
}  // namespace

void InputManager::SetGestureLogging(bool on) { engine::Services::Get<GestureLog>().on = on; }
bool InputManager::GestureLogging() { return GestureLogOn(); }
