#pragma once
// The lock box in front of a locked shelf pet, printed for its theme: entry 0 of themeSprites is
// the default box, 1 the Safari box, 2 the WhimsyPets box.

#include <memory>
#include <vector>

#include "collection/shelf/InventoryTheme.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class PackageLock : public engine::Component {
public:
    // Template data.
    std::vector<std::shared_ptr<engine::Sprite>> themeSprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // WhimsyPets shows entry 2, Safari entry 1, every other theme entry 0. An entry the array
    // lacks leaves the box as it is, with a warning.
    void SetTheme(InventoryTheme theme);
};
