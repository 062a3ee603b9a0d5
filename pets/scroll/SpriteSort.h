#pragma once
// Sorts the renderers below its object by the room's depth rule once, on its first frame, and
// only in the habitat place (with that place's scroll scene's back wall); elsewhere the orders
// stay as authored.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

class SpriteSort : public engine::Component {
public:
    // Collects every renderer below (inactive ones included) with its offset above the lowest
    // enabled order, then runs the callback (always, when given).
    void LoadSprites(std::function<void()> done = {});
    // Sorts from this object's z; nothing outside the habitat place.
    void UpdateSpriteOrder();

    const std::vector<engine::Ref<engine::Renderer>>& Sprites() const { return _sprites; }
    const std::vector<int>& Orders() const { return _order; }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::Renderer>> _sprites;
    std::vector<int> _order;
};
