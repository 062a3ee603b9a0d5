/*
 * Adds PhotoModify_Ctrl to the dialog screen table during static initialization.
 */
#include "photo/studio/PhotoModify_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PhotoModify_Ctrl>(0);
}  // namespace
