/*
 * Colours two sprites from the ring's current habitat. Initialize must run before Update has an
 * effect; after that the target is looked up anew each frame, so a change of middle tile needs no
 * notification.
 */
#include "pets/habitat/SkyControl.h"

#include "core/managers/Manager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/habitat/HabitatTileManager.h"
#include "places/framework/LocationManager.h"

// An assigned ring wins; otherwise it is found through the current location, and null means that
// no habitat place is current.
HabitatTileManager* SkyControl::Ring() const {
    if (Tiles) return Tiles.Get();
    LocationManager* places = Manager::LocationManager();
    HabitatLocation* habitat = places != nullptr ? places->GetCurrentLocation<HabitatLocation>() : nullptr;
    return habitat != nullptr ? habitat->HabitatTileManager.Get() : nullptr;
}

void SkyControl::Initialize() {
    HabitatTileManager* ring = Ring();
    const Habitat* middle = ring != nullptr ? ring->CurrentHabitat() : nullptr;
    if (middle != nullptr) {
        if (SkyTop) SkyTop->SetColor(middle->SkyTopColor);
        if (SkyBottom) SkyBottom->SetColor(middle->SkyBottomColor);
    }
    // Set even without a middle tile; Update then eases from whatever colours the sprites have.
    _initialized = true;
}

void SkyControl::Update() {
    if (!_initialized) return;
    HabitatTileManager* ring = Ring();
    const Habitat* middle = ring != nullptr ? ring->CurrentHabitat() : nullptr;
    if (middle == nullptr) return;
    // At 60 frames a second and an ease of 2, each frame covers about 3% of the remaining
    // difference.
    const float t = engine::Time::deltaTime() * BlendEase;
    if (SkyTop) SkyTop->SetColor(engine::Color::Lerp(SkyTop->color(), middle->SkyTopColor, t));
    if (SkyBottom) SkyBottom->SetColor(engine::Color::Lerp(SkyBottom->color(), middle->SkyBottomColor, t));
}
