#pragma once
// The shake shared by CameraShakeUtil and Shake: one track of straight, linear moves around a
// home position, each move lasting step = 0.1 / frequency seconds, n = ceil(duration / step):
//
//     n = 1: A/2 (half a step), home (half a step)
//     n = 2: A/2, home
//     n = 3: A, B/2, home
//     else:  n - 3 random moves, then A/2 and B/2 (B/2 first when n - 3 is odd), home
//
// A's coordinates are drawn from 0.5..1 and B's from -0.5..-1; random move i leans to the
// positive side for even i and to the negative side for odd i, crossing over in half the moves.
// Only the axes switched on are drawn (the others stay 0); every offset is then scaled. The last
// move lands exactly on home.

#include <memory>

#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

class ShakePattern {
public:
    static constexpr const char* Tag = "Shake";

    struct Axes {
        bool x = true;
        bool y = true;
        bool z = true;
    };

    // A new set tagged "Shake" whose track 0 holds the moves of `target` (its world position, or
    // its local position when `local`); not played.
    static std::shared_ptr<LumoTweenSet> Create(engine::GameObject* target, bool local, const engine::Vector3& home,
                                                float frequency, float duration, Axes axes, float scale);
    // n, the number of steps the pattern is planned on.
    static int StepCount(float frequency, float duration);
};
