/*
 * Adds GalleryDetails_Ctrl to the dialog screen table during static initialization.
 */
#include "photo/gallery/GalleryDetails_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<GalleryDetails_Ctrl>(0);
}  // namespace
