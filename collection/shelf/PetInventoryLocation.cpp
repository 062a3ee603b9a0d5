#include "collection/shelf/PetInventoryLocation.h"

#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/scan/ScanError_Ctrl.h"
#include "collection/scan/Scan_Ctrl.h"
#include "core/managers/Manager.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {
const bool kRegistered = LocationSceneTable::Add<PetInventoryLocation>(
    {.Scene = "PetInventory", .MusicId = MusicId::Music_General, .Background = engine::Color(0.55f, 0.4f, 0.85f, 1.0f)});
}  // namespace

void PetInventoryLocation::RemoveScanCtrl() {
    BackOverride = nullptr;
    DialogManager* dialogs = Manager::DialogManager();
    if (dialogs == nullptr) return;
    dialogs->Remove<PetReveal_Ctrl>([](AsyncResult) {
        if (DialogManager* dialogs = Manager::DialogManager()) {
            dialogs->Remove<Scan_Ctrl>();
            dialogs->Remove<ScanError_Ctrl>();
        }
    });
}

void PetInventoryLocation::SetBackOverrideToMyPets() {
    engine::Ref<PetInventoryLocation> self(this);
    BackOverride = [self] {
        if (self) self->RemoveScanCtrl();
    };
}
