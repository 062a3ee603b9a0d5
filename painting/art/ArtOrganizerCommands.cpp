// The state printer of the art organizer: the page count, the pages with a save in catalogue
// order, the recent saves newest first and the number of free drawings.

#include <string>
#include <vector>

#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "painting/art/ArtOrganizer.h"

namespace {

std::string JoinOrNone(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
    return out.empty() ? "none" : out;
}

void PrintArtOrganizer(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ArtOrganizer* art : object.GetComponents<ArtOrganizer>()) {
        std::vector<std::string> saved;
        for (const std::string& id : art->PageIds())
            if (const ColoringPage* page = art->GetPage(id); page != nullptr && page->HasSave()) saved.push_back(id);
        out.emplace_back()
            .Whole("pages", art->GetColoringPageCount())
            .Word("saved", JoinOrNone(saved))
            .Word("recent", JoinOrNone(art->RecentPages))
            .Whole("freedraw", static_cast<long long>(art->FreeDrawPages.size()));
    }
}

const bool kArtOrganizerState = engine::StateTable::Add({"ArtOrganizer", PrintArtOrganizer});

}  // namespace
