#pragma once
// The touch-gesture manager. Once per frame, while it is Active and its Active switch is on, it
// reads the platform's touches and turns them into events: down, update, up, tap, drag (start,
// update, end) and swipe for one finger and, while multi-touch is on, pinch and rotate (start,
// update, end) for two fingers. A touch that begins over a UI element belongs to the UI and
// makes no events. Positions are screen pixels (z is 0); times are game time in seconds.
//
// Handlers are registered per event kind. Every handler of a kind hears every event of that
// kind that the mask lets through, in the order of adding (see HandlerList). Double taps are
// never recognised from touches: only a direct OnDoubleTap call reaches their handlers.

#include <map>
#include <string>
#include <vector>

#include "core/input/InputDoubleTouch.h"
#include "core/input/InputInterfaces.h"
#include "core/input/InputPosition.h"
#include "core/input/InputPositionDelta.h"
#include "core/input/InputSwipe.h"
#include "core/input/Pointer.h"
#include "core/input/TouchTypes.h"
#include "core/managers/ManagerBase.h"
#include "core/util/HandlerList.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"

class InputManager : public ManagerBase,
                     public InputInterfaces::IDownListener,
                     public InputInterfaces::IUpdateListener,
                     public InputInterfaces::IUpListener,
                     public InputInterfaces::ITapListener,
                     public InputInterfaces::IDragListener,
                     public InputInterfaces::ISwipeListener,
                     public InputInterfaces::IPinchListener,
                     public InputInterfaces::IRotateListener {
public:
    using TouchTypes = ::TouchTypes;

    // Settings, set in the scene data. Distances in pixels, times in seconds, the rotation
    // threshold in degrees; every threshold test is strict.
    bool UpdateWhenStationary = true;   // a finger resting still still makes update events
    float TapTimeDelta = 0.0f;          // a tap ends sooner than this after it began
    float TapDistanceTolerance = 0.0f;  // ... and closer than this to where it began
    float DoubleTapTimeDelta = 0.0f;    // kept for the double-tap setting; no touch uses it
    float DragDeltaThreshold = 0.0f;    // a drag starts once the finger is farther than this
    float SwipeTimeDelta = 0.0f;        // a swipe ends sooner than this after it began
    float SwipeDistDelta = 0.0f;        // ... and farther than this from where it began
    float PinchDeltaThreshold = 0.0f;   // least frame-to-frame change of finger distance
    float RotationDeltaThreshold = 0.0f;  // least frame-to-frame change of finger angle
    bool Active = false;                // master switch

    int ActiveTouchId = -1;  // finger whose moves and end make events; -1 for none

    void AddDownListener(const InputPosition& handler);
    void RemoveDownListener(const InputPosition& handler);
    void AddUpdateListener(const InputPosition& handler);
    void RemoveUpdateListener(const InputPosition& handler);
    void AddUpListener(const InputPosition& handler);
    void RemoveUpListener(const InputPosition& handler);
    void AddTapListener(const InputPosition& handler);
    void RemoveTapListener(const InputPosition& handler);
    void AddDoubeTapListener(const InputPosition& handler);
    void RemoveDoubleTapListener(const InputPosition& handler);
    // The listener's OnDragStart, OnDragUpdate and OnDragEnd.
    void AddDragListener(InputInterfaces::IDragListener* listener);
    void RemoveDragListener(InputInterfaces::IDragListener* listener);
    void AddSwipeListener(InputInterfaces::ISwipeListener* listener);
    void RemoveSwipeListener(InputInterfaces::ISwipeListener* listener);
    // The listener's OnPinchStart, OnPinchUpdate and OnPinchEnd.
    void AddPinchListener(InputInterfaces::IPinchListener* listener);
    void RemovePinchListener(InputInterfaces::IPinchListener* listener);
    // The listener's OnRotateStart, OnRotateUpdate and OnRotateEnd.
    void AddRotationListener(InputInterfaces::IRotateListener* listener);
    void RemoveRotationListener(InputInterfaces::IRotateListener* listener);

    // Replaces the delivery mask (TouchTypes bits). The gesture state advances whatever the
    // mask says; only delivery is filtered.
    void SetActiveTouchTypes(int mask) { _activeTouchTypes = mask; }

    // Two-finger recognition. Switching it does not touch the pointers.
    void SetMultiTouchActive(bool active) { _multiActive = active; }
    bool MultiActive() const { return _multiActive; }

    // Entries in the one-finger pointer table.
    int PointerCount() const { return static_cast<int>(_pointers.size()); }
    // Touches read in the last frame that had any.
    int TouchCount() const { return static_cast<int>(_potentialTouches.size()); }

    // An injected press and release of one pointer (kept apart from the pointer table). The
    // start does nothing without a UI event system or over a UI element; the end does nothing
    // unless an injected or two-finger pointer is down.
    void FakeSingleInputStart(const engine::Vector3& position, int pointerId);
    void FakeSingleInputEnd(const engine::Vector3& position, int pointerId);

    // Each delivers its arguments at once to the handlers of its event, when the event's kind
    // is set in the mask.
    void OnDown(const engine::Vector3& position) override;
    void OnUpdate(const engine::Vector3& position) override;
    void OnUp(const engine::Vector3& position) override;
    void OnTap(const engine::Vector3& position) override;
    void OnDoubleTap(const engine::Vector3& position);
    void OnDragStart(const engine::Vector3& position) override;
    void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) override;
    void OnDragEnd(const engine::Vector3& position) override;
    void OnSwipe(const engine::Vector3& start, const engine::Vector3& end, float time) override;
    void OnPinchStart(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) override;
    void OnPinchUpdate(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) override;
    void OnPinchEnd(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) override;
    void OnRotateStart(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) override;
    void OnRotateUpdate(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) override;
    void OnRotateEnd(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) override;

    // Sets ActiveTouchId to -1 and the mask to ALL, then ends after one frame.
    engine::Routine Initialize() override;

    // While on, every delivered event (its kind set in the mask) logs one information line:
    // "[Input] Tap finger 0 at (100.0, 200.0)". Off in every new engine; for the runner.
    static void SetGestureLogging(bool on);
    static bool GestureLogging();

protected:
    void Update() override;

private:
    class EventFingers;

    void OneFinger(const engine::Touch& touch);
    void TwoFingers(const engine::Touch& first, const engine::Touch& second);
    void StartTwoFingers(const engine::Touch& first, const engine::Touch& second);
    void UpdateTwoFingers(const engine::Touch& first, const engine::Touch& second);
    void EndTwoFingers(engine::Vector3 first, engine::Vector3 second);
    void UpdatePointer(InputClasses::Pointer& pointer);
    void EndPointer(const InputClasses::Pointer& pointer, bool cancelled);
    void CancelAllPointers();
    bool Enabled(int kind) const { return (_activeTouchTypes & kind) != 0; }
    void LogEvent(const char* kind, const std::string& detail) const;

    HandlerList<InputPosition> _downListeners;
    HandlerList<InputPosition> _tapListeners;
    HandlerList<InputPosition> _doubleTapListeners;
    HandlerList<InputPosition> _upListeners;
    HandlerList<InputPosition> _updateListeners;
    HandlerList<InputPosition> _dragStartListeners;
    HandlerList<InputPositionDelta> _dragUpdateListeners;
    HandlerList<InputPosition> _dragEndListeners;
    HandlerList<InputSwipe> _swipeListeners;
    HandlerList<InputDoubleTouch> _pinchStartListeners;
    HandlerList<InputDoubleTouch> _pinchUpdateListeners;
    HandlerList<InputDoubleTouch> _pinchEndListeners;
    HandlerList<InputDoubleTouch> _rotateStartListeners;
    HandlerList<InputDoubleTouch> _rotateUpdateListeners;
    HandlerList<InputDoubleTouch> _rotateEndListeners;

    InputClasses::Pointer _firstPointer;   // also carries the injected single pointer
    InputClasses::Pointer _secondPointer;
    int _activeTouchTypes = TouchTypes::ALL;
    std::vector<engine::Touch> _potentialTouches;       // this frame's touches, reused
    std::map<int, InputClasses::Pointer> _pointers;      // the one-finger pointer table by finger id
    bool _multiActive = false;

    // Finger ids of the event being raised, for the gesture log; -1 when unknown.
    int _eventFinger = -1;
    int _eventSecondFinger = -1;
};
