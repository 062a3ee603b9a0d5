/*
 * Registers the title dialog statically and reports its exit before RemoveSplash runs.
 */
#include "hub/landing/Landing_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<Landing_Ctrl>(0);
}  // namespace

void Landing_Ctrl::Exit() {
    Exited();
    if (Entry) Entry->RemoveSplash();
}
