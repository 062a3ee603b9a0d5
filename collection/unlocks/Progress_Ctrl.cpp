#include "collection/unlocks/Progress_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<Progress_Ctrl>(60);
}  // namespace
