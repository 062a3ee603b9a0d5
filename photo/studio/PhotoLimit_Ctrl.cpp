/*
 * Adds PhotoLimit_Ctrl to the dialog screen table during static initialization.
 */
#include "photo/studio/PhotoLimit_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PhotoLimit_Ctrl>(0);
}  // namespace
