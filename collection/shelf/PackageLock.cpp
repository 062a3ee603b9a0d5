/*
 * Turns a shelf theme into an index into the template's sprites and puts that sprite on the lock
 * box's renderer.
 */
#include "collection/shelf/PackageLock.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"

void PackageLock::SetTheme(InventoryTheme theme) {
    size_t index = 0;
    if (theme == InventoryTheme::WhimsyPets)
        index = 2;
    else if (theme == InventoryTheme::Safari)
        index = 1;
    // An empty array refuses even entry 0, so the read below stays in range.
    if (index >= themeSprites.size()) {
        engine::Log::Warning("[PackageLock] No lock box sprite " + std::to_string(index) + " for " +
                             EnumUtils::ToString(theme) + ".");
        return;
    }
    if (spriteRenderer) spriteRenderer->SetSprite(themeSprites[index]);
}
