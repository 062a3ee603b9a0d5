/*
 * Pure interfaces through which input events reach their receivers. InputManager implements the
 * touch ones except the double tap and, for registered drag, pinch and rotate listeners, binds
 * each method into a separate handler list.
 */
#pragma once
// Listener interfaces of the input events; a class implements the ones it needs. Positions are
// screen pixels (z is 0).

#include "core/input/Keystroke.h"
#include "engine/math/Vector3.h"

namespace InputInterfaces {

class IDownListener {
public:
    virtual ~IDownListener() = default;
    virtual void OnDown(const engine::Vector3& position) = 0;
};

class IUpListener {
public:
    virtual ~IUpListener() = default;
    virtual void OnUp(const engine::Vector3& position) = 0;
};

class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;
    virtual void OnUpdate(const engine::Vector3& position) = 0;
};

// InputManager raises a tap just before the up of the same finger, so a listener to both hears the
// tap first.
class ITapListener {
public:
    virtual ~ITapListener() = default;
    virtual void OnTap(const engine::Vector3& position) = 0;
};

class IDoubleTapListener {
public:
    virtual ~IDoubleTapListener() = default;
    virtual void OnDoubleTap(const engine::Vector3& position) = 0;
};

class IDragListener {
public:
    virtual ~IDragListener() = default;
    // The position is where the finger went down, not where it was when the drag was recognised.
    virtual void OnDragStart(const engine::Vector3& position) = 0;
    virtual void OnDragUpdate(const engine::Vector3& position, const engine::Vector3& delta) = 0;
    // Also comes when a drag is cut short by another finger, so clean-up placed here runs in that
    // case too.
    virtual void OnDragEnd(const engine::Vector3& position) = 0;
};

class ISwipeListener {
public:
    virtual ~ISwipeListener() = default;
    // time: seconds from the touch's start to its end.
    virtual void OnSwipe(const engine::Vector3& start, const engine::Vector3& end, float time) = 0;
};

class IPinchListener {
public:
    virtual ~IPinchListener() = default;
    // InputManager raises the pinch start and the rotate start together, with the same two
    // positions; neither means that the fingers have moved yet.
    virtual void OnPinchStart(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) = 0;
    virtual void OnPinchUpdate(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) = 0;
    virtual void OnPinchEnd(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) = 0;
};

class IRotateListener {
public:
    virtual ~IRotateListener() = default;
    virtual void OnRotateStart(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) = 0;
    virtual void OnRotateUpdate(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) = 0;
    virtual void OnRotateEnd(const engine::Vector3& firstPosition, const engine::Vector3& secondPosition) = 0;
};

class IKeyListener {
public:
    virtual ~IKeyListener() = default;
    virtual void OnKeyDown(Keystroke key) = 0;
};

}  // namespace InputInterfaces
