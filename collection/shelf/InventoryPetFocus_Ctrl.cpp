#include "collection/shelf/InventoryPetFocus_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<InventoryPetFocus_Ctrl>(0);
}  // namespace
