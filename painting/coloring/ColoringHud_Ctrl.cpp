#include "painting/coloring/ColoringHud_Ctrl.h"

#include "painting/lists/ItemPanelTemplates.h"
#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<ColoringHud_Ctrl>(0, ItemPanelTemplates::ToolDisplays());
}  // namespace
