#pragma once
// Ref<T>: a weak handle to a GameObject or Component. It reads as gone (null, false, Get()
// nullptr) once the object has really been destroyed; an object whose Destroy is still pending
// reads as alive. Copyable, comparable and hashable; implicit from T*.
//
// Equality between Refs is identity: two Refs are equal when they were made from the same object,
// even after it is gone, so Refs stay stable keys in maps and sets. Order and hash go by the
// object's instance id (empty Refs first), so ordered containers of Refs iterate the same way on
// every run. Comparing with nullptr asks whether the object is gone.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            _ptr = object;
            _life = static_cast<const Object*>(object)->Life();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other._ptr), _life(other._life) {}

    T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Forgets the object.
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life == other._life;
    }
    template <class U>
    bool operator!=(const Ref<U>& other) const {
        return !(*this == other);
    }
    template <class U>
    bool operator<(const Ref<U>& other) const {
        int a = InstanceId(), b = other.InstanceId();
        if (a != b) return a < b;
        // Equal ids only for objects of two engines alive at once.
        return std::less<const void*>()(_life.get(), other._life.get());
    }
    // The object's instance id, also once it is gone; 0 for an empty Ref.
    int InstanceId() const { return _life ? _life->instanceId : 0; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator!=(std::nullptr_t) const { return Get() != nullptr; }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator!=(const T* object) const { return Get() != object; }

    // Identity: the life block shared by every Ref to the object.
    const void* Key() const { return _life.get(); }

private:
    template <class U>
    friend class Ref;

    T* _ptr = nullptr;
    std::shared_ptr<detail::ObjectLife> _life;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return std::hash<int>()(ref.InstanceId()); }
};
