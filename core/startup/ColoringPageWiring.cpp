// Wires the daily colouring page of the unlocks to the page catalogue, which lies above them.

#include "collection/unlocks/UnlockManager.h"
#include "core/managers/Manager.h"
#include "painting/art/ArtOrganizer.h"

namespace {

const bool kColoringPagesWired = [] {
    UnlockManager::SetColoringPages({
        [] {
            const ArtOrganizer* art = Manager::ArtOrganizer();
            return art != nullptr ? art->GetColoringPageCount() : 0;
        },
        [](int index) {
            const ArtOrganizer* art = Manager::ArtOrganizer();
            return art != nullptr ? art->GetPageIdAtIndex(index) : std::string();
        }});
    return true;
}();

}  // namespace
