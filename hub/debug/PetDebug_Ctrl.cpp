/*
 * Adds PetDebug_Ctrl to the dialog table during static initialisation.
 */
#include "hub/debug/PetDebug_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PetDebug_Ctrl>(0);
}  // namespace
