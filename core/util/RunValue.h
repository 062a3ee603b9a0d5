#pragma once
// RunValue<T, Tag>: a static field that callers use as a plain variable while its value belongs
// to the running engine (engine::Services), so a new Engine starts again from T{}. Tag tells
// the fields apart.
//
//     struct EditorAltStartTag;
//     static inline RunValue<bool, EditorAltStartTag> EditorAltStart;
//     Manager::EditorAltStart = true;
//     if (Manager::EditorAltStart) ...

#include <utility>

#include "engine/core/Services.h"

template <class T, class Tag>
class RunValue {
public:
    constexpr RunValue() = default;

    operator T() const { return Value(); }
    RunValue& operator=(T value) {
        Value() = std::move(value);
        return *this;
    }
    RunValue& operator++() {
        ++Value();
        return *this;
    }
    T operator++(int) { return Value()++; }
    RunValue& operator+=(const T& value) {
        Value() += value;
        return *this;
    }

    // The running engine's value.
    static T& Value() { return engine::Services::Get<Slot>().value; }

private:
    struct Slot : engine::Service {
        T value{};
    };
};
