#include "painting/coloring/LineArt_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<LineArt_Ctrl>(0);
}  // namespace
