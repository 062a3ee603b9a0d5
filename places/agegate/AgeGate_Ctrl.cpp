#include "places/agegate/AgeGate_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<AgeGate_Ctrl>(90);
}  // namespace
