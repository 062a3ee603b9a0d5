/*
 * Adds PerformanceDebug_Ctrl to the dialog table during static initialisation.
 */
#include "hub/debug/PerformanceDebug_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PerformanceDebug_Ctrl>(0);
}  // namespace
