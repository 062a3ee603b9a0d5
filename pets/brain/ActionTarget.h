#pragma once
// What an action is aimed at. A target whose object is gone reads as none (IsGone).

#include <string>

#include "engine/math/Vector3.h"

class ActionTarget {
public:
    enum class TargetType { CHARACTER = 0, ENVOBJECT = 1 };

    virtual ~ActionTarget() = default;
    virtual TargetType Type() const { return TargetType::CHARACTER; }
    // A world position.
    virtual engine::Vector3 GetPos() const = 0;
    // The text form the debugger prints.
    virtual std::string ToString() const = 0;
    // True once the object it names has been destroyed.
    virtual bool IsGone() const { return false; }
};
