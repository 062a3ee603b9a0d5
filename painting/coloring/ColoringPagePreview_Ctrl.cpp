#include "painting/coloring/ColoringPagePreview_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<ColoringPagePreview_Ctrl>(0);
}  // namespace
