#include "care/salon/ColorPicker_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<ColorPicker_Ctrl>(0);
}  // namespace
