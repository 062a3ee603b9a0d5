#include "places/navigation/Navigation_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<Navigation_Ctrl>(50);
}  // namespace
