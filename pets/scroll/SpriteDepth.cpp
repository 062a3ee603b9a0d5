#include "pets/scroll/SpriteDepth.h"

#include <cmath>

int SpriteDepth::Order(float backWall, float z, int offset) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double steps = std::nearbyint((static_cast<double>(backWall) - static_cast<double>(z)) * 5.0);
    return static_cast<int>(steps) * 5 + offset;
}
