#include "places/loading/LoadingScreen_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<LoadingScreen_Ctrl>(100);
}  // namespace
