#include "painting/coloring/ColoringTools_Ctrl.h"

#include "painting/lists/ItemPanelTemplates.h"
#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<ColoringTools_Ctrl>(0, ItemPanelTemplates::DrawerPanels());
}  // namespace
