/*
 * Creates a pressed pointer and tracks its movement from one update to the next.
 */
#include "core/input/Pointer.h"

#include "engine/core/Time.h"

namespace InputClasses {

Pointer::Pointer(const engine::Vector3& position, int touchId)
    : Position(position),
      LastPosition(position),
      StartPosition(position),
      TouchTime(engine::Time::time()),
      Down(true),
      TouchId(touchId) {}

void Pointer::Update(const engine::Vector3& position) {
    // Must run before Position is overwritten, or Delta would be zero.
    LastPosition = Position;
    Position = position;
    Delta = Position - LastPosition;
}

}  // namespace InputClasses
