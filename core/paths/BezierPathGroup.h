#pragma once
// One group of control points of a BezierPathDisplay; entries may be empty.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct BezierPathGroup {
    std::vector<engine::Ref<engine::Transform>> Points;
};
