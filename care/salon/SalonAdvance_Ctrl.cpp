/*
 * Registers SalonAdvance_Ctrl as a dialog screen during static initialization.
 */
#include "care/salon/SalonAdvance_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<SalonAdvance_Ctrl>(0);
}  // namespace
