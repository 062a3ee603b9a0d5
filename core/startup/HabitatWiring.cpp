// Wires the habitat's colouring-gift reminder to today's page and the page catalogue, which lie
// above the habitat: a new gift is a page of the catalogue without a saved drawing; a daily page
// id that names no page is none.

#include "collection/unlocks/UnlockManager.h"
#include "core/managers/Manager.h"
#include "painting/art/ArtOrganizer.h"
#include "painting/art/ColoringPage.h"
#include "pets/habitat/HabitatLocation.h"

namespace {

const bool kColoringGiftWired = [] {
    HabitatLocation::SetColoringGiftCheck([] {
        const UnlockManager* unlocks = Manager::UnlockManager();
        const ArtOrganizer* art = Manager::ArtOrganizer();
        if (unlocks == nullptr || art == nullptr) return false;
        const ColoringPage* page = art->GetPage(unlocks->GetCurrentColoringPage());
        return page != nullptr && !page->HasSave();
    });
    return true;
}();

}  // namespace
