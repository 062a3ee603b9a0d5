#pragma once
// The result of a navigation mesh query.

#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    bool hit = false;
    Vector3 position;      // the point found on the mesh
    float distance = 0.0f; // from the query point to `position`
};

}  // namespace engine
