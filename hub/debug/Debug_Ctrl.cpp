/*
 * Adds Debug_Ctrl to the dialog table during static initialisation.
 */
#include "hub/debug/Debug_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<Debug_Ctrl>(0);
}  // namespace
