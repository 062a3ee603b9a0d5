#pragma once
// One tracked finger (or one finger of a two-finger gesture): where it began, where it is and
// how far it moved in its latest update.

#include "engine/math/Vector3.h"

namespace InputClasses {

class Pointer {
public:
    engine::Vector3 Position;
    engine::Vector3 LastPosition;   // position before the latest update
    engine::Vector3 StartPosition;  // where the touch began
    engine::Vector3 Delta;          // Position - LastPosition after the latest update
    float TouchTime = 0.0f;         // game time at which the touch began
    bool Down = false;
    bool Drag = false;  // has passed the drag threshold
    int TouchId = 0;    // the platform's finger id

    Pointer() = default;
    // A pressed pointer that begins now at the position.
    Pointer(const engine::Vector3& position, int touchId);

    // Moves Position into LastPosition, stores the new position and sets Delta.
    void Update(const engine::Vector3& position);
};

}  // namespace InputClasses
