/*
 * Reads the renderers' relative layering once, then places the whole group by the object's z. The
 * offsets are stored apart from the live orders, so repeated updates do not add up.
 */
#include "pets/scroll/SpriteSort.h"

#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "pets/scroll/ScrollScene.h"
#include "pets/scroll/SpriteDepth.h"
#include "places/framework/LocationManager.h"

namespace {
constexpr const char* kHabitat = "Habitat";
}

void SpriteSort::Start() {
    engine::Ref<SpriteSort> self(this);
    LoadSprites([self] {
        // The callback holds a Ref, so it does nothing if the component is gone when it runs.
        if (self) self->UpdateSpriteOrder();
    });
}

void SpriteSort::LoadSprites(std::function<void()> done) {
    _sprites.clear();
    _order.clear();
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) _sprites.emplace_back(r);
    SpriteDepth::Offsets(_sprites, _order);
    if (done) done();
}

void SpriteSort::UpdateSpriteOrder() {
    LocationManager* places = Manager::LocationManager();
    if (places == nullptr || places->CurrentLocationName() != kHabitat || !places->ActiveScrollScene) return;
    const float backWall = places->ActiveScrollScene->SpriteSortBackWall;
    const float z = transform()->position().z;
    // The two lists run in parallel by index; a lost renderer is skipped without shifting the
    // offsets of the rest.
    for (size_t i = 0; i < _sprites.size() && i < _order.size(); ++i)
        if (engine::Renderer* r = _sprites[i].Get()) r->SetSortingOrder(SpriteDepth::Order(backWall, z, _order[i]));
}
