/*
 * Turns depth in the room into sorting orders and measures how an object's renderers are layered
 * among themselves.
 */
#include "pets/scroll/SpriteDepth.h"

#include <cmath>

#include "engine/render/Renderer.h"

int SpriteDepth::Order(float backWall, float z, int offset) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double steps = std::nearbyint((static_cast<double>(backWall) - static_cast<double>(z)) * 5.0);
    return static_cast<int>(steps) * 5 + offset;
}

int SpriteDepth::Offsets(const std::vector<engine::Ref<engine::Renderer>>& sprites, std::vector<int>& offsets) {
    offsets.clear();
    if (sprites.empty()) return 0;
    // Every reference must be live. Enabled orders 5 and 3 with a disabled 1 give reference 3 and
    // offsets 2, 0, 0.
    int reference = sprites.front()->sortingOrder();
    if (sprites.size() == 1) {
        offsets.push_back(0);
        return reference;
    }
    for (size_t i = 1; i < sprites.size(); ++i)
        if (sprites[i]->enabled() && sprites[i]->sortingOrder() < reference) reference = sprites[i]->sortingOrder();
    for (const auto& r : sprites) offsets.push_back(r->enabled() ? r->sortingOrder() - reference : 0);
    return reference;
}
