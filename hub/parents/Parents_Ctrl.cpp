#include "hub/parents/Parents_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<Parents_Ctrl>(0);
}  // namespace
