#include "painting/coloring/CreateAPageHUD_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<CreateAPageHUD_Ctrl>(0);
}  // namespace
