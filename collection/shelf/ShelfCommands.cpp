// State printers of the shelf place: the shelf (theme, focused index and the shown pets in slot
// order as ID:LOCKED:TIER) and the scroll list (interaction state, camera position, orthographic
// size and the focused pet).

#include <cstdio>
#include <string>
#include <vector>

#include "collection/shelf/PetInventoryLocation.h"
#include "collection/shelf/PetShelf.h"
#include "collection/shelf/ScrollInventory.h"
#include "collection/shelf/ThemeSelection_Ctrl.h"
#include "content/saves/PetUnlockRecord.h"
#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "core/util/EnumUtils.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"

namespace {

// Fixed two decimals keep the printed rows comparable: 3.5 gives "3.50" and -0.9 gives "-0.90".
// snprintf cuts a text longer than 31 characters instead of overrunning the buffer.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// The constant exists for its initialiser: Add runs during static initialisation and registers the
// printer under the component's name. The bool itself is read nowhere in this file.
const bool kShelfState = engine::StateTable::Add({"PetShelf", [](engine::GameObject& object,
                                                                 std::vector<engine::StateFields>& out) {
    // One row is added per PetShelf on the object, so an object without one adds nothing.
    for (PetShelf* shelf : object.GetComponents<PetShelf>()) {
        SaveManager* saves = Manager::SaveManager();
        std::string slots;
        for (const std::string& id : shelf->GetValidThemePetIds()) {
            // Without a save manager every pet prints as locked with tier 0, so the row still
            // lists all slots.
            const bool unlocked = saves != nullptr && saves->IsPetUnlocked(id);
            const PetUnlockRecord* record = saves != nullptr ? saves->GetPetUnlockRecord(id) : nullptr;
            if (!slots.empty()) slots += ";";
            // The middle field is the locked flag, so it is the inverse of `unlocked`. An unlocked
            // pet "cat" of tier 2 followed by a locked "dog" gives "cat:0:2;dog:1:0". The tier is
            // 0 for a locked pet even when a record exists.
            slots += id + ":" + (unlocked ? "0" : "1") + ":" + std::to_string(unlocked && record != nullptr ? record->tier : 0);
        }
        // A shelf without a Location prints index 0, the same as a shelf whose first index is
        // current.
        const int index = shelf->Location ? shelf->Location->CurrentPetShelfIndex : 0;
        out.emplace_back()
            .Word("theme", shelf->CurrentThemeData().Name.empty() ? std::string("none") : shelf->CurrentThemeData().Name)
            .Whole("index", index)
            .Word("slots", slots.empty() ? std::string("none") : slots);
    }
}});

const bool kScrollState = engine::StateTable::Add({"ScrollInventory", [](engine::GameObject& object,
                                                                         std::vector<engine::StateFields>& out) {
    for (ScrollInventory* scroll : object.GetComponents<ScrollInventory>()) {
        // These start values are what the row shows when InventoryCam is not set; the size then
        // prints as "0.00".
        engine::Vector3 camera;
        float size = 0.0f;
        if (scroll->InventoryCam) {
            camera = scroll->InventoryCam->transform()->position();
            size = scroll->InventoryCam->orthographicSize();
        }
        LocationManager* places = Manager::LocationManager();
        PetInventoryLocation* place = places != nullptr ? places->GetCurrentLocation<PetInventoryLocation>() : nullptr;
        // The place is tested first because CurrentPetId is called through it. In Scroll or
        // Deactivated the id is not asked for and the row prints "none", even though the place may
        // still hold a current pet.
        std::string focused = place != nullptr && scroll->CurrentInteraction() == ScrollInventory::InteractionType::Focused
                                  ? place->CurrentPetId()
                                  : std::string();
        out.emplace_back()
            .Word("state", EnumUtils::ToString(scroll->CurrentInteraction()))
            .Word("camera", Number(camera.x) + "," + Number(camera.y) + "," + Number(camera.z))
            .Word("size", Number(size))
            .Word("focused", focused.empty() ? std::string("none") : focused);
    }
}});

// state NAME ThemeSelection_Ctrl theme=I ready=0|1 spin=DEG
const bool kThemeBarState = engine::StateTable::Add({"ThemeSelection_Ctrl", [](engine::GameObject& object,
                                                                               std::vector<engine::StateFields>& out) {
    // Unlike the two printers above, this one asks no manager, so all its values come from the bar
    // itself.
    for (ThemeSelection_Ctrl* bar : object.GetComponents<ThemeSelection_Ctrl>())
        out.emplace_back()
            .Whole("theme", bar->CurrentTheme())
            .Flag("ready", bar->FinishedThemeSetup())
            .Number("spin", bar->SpinAngle());
}});

}  // namespace
