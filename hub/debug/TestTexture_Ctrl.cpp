/*
 * Adds TestTexture_Ctrl to the dialog table during static initialisation.
 */
#include "hub/debug/TestTexture_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<TestTexture_Ctrl>(0);
}  // namespace
