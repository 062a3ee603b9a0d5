#pragma once
// The one depth rule for sprites standing in the 3D room, shared by every sorter: the sorting
// order is round((backWall - z) * 5) * 5 + the renderer's offset within its object, halves
// rounding to the even integer.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

class SpriteDepth {
public:
    SpriteDepth() = delete;
    static int Order(float backWall, float z, int offset);
    // Each renderer's offset within its object: its order less the reference (the first
    // renderer's order, lowered by any later enabled renderer below it); 0 for a disabled one and
    // for a lone renderer. Returns the reference (0 without renderers).
    static int Offsets(const std::vector<engine::Ref<engine::Renderer>>& sprites, std::vector<int>& offsets);
};
