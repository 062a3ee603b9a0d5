/*
 * Adds PhotoCapture_Ctrl to the dialog screen table during static initialization.
 */
#include "photo/studio/PhotoCapture_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PhotoCapture_Ctrl>(0);
}  // namespace
