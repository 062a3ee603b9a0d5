#include "collection/viewer/PetViewer_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PetViewer_Ctrl>(0);
}  // namespace
