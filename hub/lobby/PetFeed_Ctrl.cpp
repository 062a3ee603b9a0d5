/*
 * Adds PetFeed_Ctrl to the dialog table during static initialisation.
 */
#include "hub/lobby/PetFeed_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PetFeed_Ctrl>(0);
}  // namespace
