#pragma once
// The habitat's sky gradient: set at once to the middle tile's colours when the place has set up
// its scene, then eased toward them every frame by the fraction (frame time x BlendEase).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}
class HabitatTileManager;

class SkyControl : public engine::Component {
public:
    // Scene data.
    float BlendEase = 2.0f;
    engine::Ref<engine::SpriteRenderer> SkyTop;
    engine::Ref<engine::SpriteRenderer> SkyBottom;
    engine::Ref<HabitatTileManager> Tiles;  // unset: the current habitat place's

    void Initialize();
    bool Initialized() const { return _initialized; }

protected:
    void Update() override;

private:
    HabitatTileManager* Ring() const;

    bool _initialized = false;
};
