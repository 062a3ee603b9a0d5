/*
 * Registers the screen with the dialog table during static initialisation.
 */
#include "painting/skb/SkBPageOptions_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<SkBPageOptions_Ctrl>(0);
}  // namespace
