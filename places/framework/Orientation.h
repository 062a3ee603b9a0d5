#pragma once
// A remembered pet pose that places hand on through the place manager: a position, Euler angles
// in degrees, and the habitat tile the position is relative to (0 elsewhere).

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class Orientation {
public:
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    int32_t HabitatIndex = 0;

    Orientation() = default;
    Orientation(const engine::Vector3& position, const engine::Vector3& rotation, int32_t habitatIndex)
        : Position(position), Rotation(rotation), HabitatIndex(habitatIndex) {}
    // The transform's world position and local Euler angles, index 0.
    explicit Orientation(const engine::Transform& transform);
};
