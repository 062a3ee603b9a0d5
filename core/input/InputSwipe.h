#pragma once
// Handler of swipes: one swipe method of one listener object, taking the start, the end and the
// duration in seconds. Two handlers are equal when they call the same method on the same object.

#include "core/input/InputInterfaces.h"
#include "engine/math/Vector3.h"

class InputSwipe {
public:
    using Method = void (InputInterfaces::ISwipeListener::*)(const engine::Vector3&, const engine::Vector3&, float);

    InputSwipe() = default;
    // Empty when the listener is null.
    explicit InputSwipe(InputInterfaces::ISwipeListener* listener,
                        Method method = &InputInterfaces::ISwipeListener::OnSwipe)
        : _listener(listener), _method(listener != nullptr ? method : nullptr) {}

    explicit operator bool() const { return _listener != nullptr && _method != nullptr; }

    // The handler must not be empty.
    void operator()(const engine::Vector3& start, const engine::Vector3& end, float time) const {
        (_listener->*_method)(start, end, time);
    }

    bool operator==(const InputSwipe& other) const = default;

    const InputInterfaces::ISwipeListener* Target() const { return _listener; }

private:
    InputInterfaces::ISwipeListener* _listener = nullptr;
    Method _method = nullptr;
};
