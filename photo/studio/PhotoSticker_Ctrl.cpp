/*
 * Adds PhotoSticker_Ctrl to the dialog screen table during static initialization.
 */
#include "photo/studio/PhotoSticker_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PhotoSticker_Ctrl>(0);
}  // namespace
