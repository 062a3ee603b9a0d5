#include "painting/coloring/ColoringControls_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<ColoringControls_Ctrl>(0);
}  // namespace
