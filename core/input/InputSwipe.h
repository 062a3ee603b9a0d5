#pragma once
// Handler of swipes: one swipe method of one listener object, taking the start, the end and the
// duration in seconds. Two handlers are equal when they call the same method on the same object.
// A listener that is an engine Object is held weakly, as by Callback: once it is destroyed the
// handler calls nothing.

#include "core/input/InputInterfaces.h"
#include "core/signals/Callback.h"
#include "engine/math/Vector3.h"

class InputSwipe {
public:
    using Method = void (InputInterfaces::ISwipeListener::*)(const engine::Vector3&, const engine::Vector3&, float);

    InputSwipe() = default;
    // Empty when the listener is null.
    explicit InputSwipe(InputInterfaces::ISwipeListener* listener,
                        Method method = &InputInterfaces::ISwipeListener::OnSwipe)
        : _listener(listener),
          _method(listener != nullptr ? method : nullptr),
          _life(callback_detail::LifeOf(listener)) {}

    explicit operator bool() const { return _listener != nullptr && _method != nullptr; }

    // False once a listener that is an engine Object has been destroyed.
    bool TargetAlive() const { return callback_detail::LifeAlive(_life); }

    // Calls the listener unless it is gone; the handler must not be empty.
    void operator()(const engine::Vector3& start, const engine::Vector3& end, float time) const {
        if (TargetAlive()) (_listener->*_method)(start, end, time);
    }

    bool operator==(const InputSwipe& other) const {
        return callback_detail::SameTarget(_listener, _life, other._listener, other._life) &&
               _method == other._method;
    }

    const InputInterfaces::ISwipeListener* Target() const { return _listener; }

private:
    InputInterfaces::ISwipeListener* _listener = nullptr;
    Method _method = nullptr;
    callback_detail::Life _life;
};
