#include "places/agegate/AgeGateSkB_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<AgeGateSkB_Ctrl>(90);
}  // namespace
