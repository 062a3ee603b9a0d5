/*
 * Registers the dialog statically; HandleGoToShop sets the flag that AtShop reports.
 */
#include "hub/parents/Parents_Ctrl.h"

#include "engine/core/Log.h"
#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<Parents_Ctrl>(0);
}  // namespace

void Parents_Ctrl::HandleGoToShop() {
    _atShop = true;
    engine::Log::Info("[Parents] Shop section");
}
