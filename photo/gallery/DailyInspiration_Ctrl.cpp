/*
 * Adds DailyInspiration_Ctrl to the dialog screen table during static initialization.
 */
#include "photo/gallery/DailyInspiration_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<DailyInspiration_Ctrl>(0);
}  // namespace
