/*
 * Registers Videos_Ctrl with the dialog screen table during static initialisation.
 */
#include "hub/theater/Videos_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<Videos_Ctrl>(0);
}  // namespace
