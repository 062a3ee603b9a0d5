#include "collection/shelf/ThemeSelection_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<ThemeSelection_Ctrl>(0);
}  // namespace
