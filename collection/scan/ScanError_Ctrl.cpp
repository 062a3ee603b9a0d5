#include "collection/scan/ScanError_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<ScanError_Ctrl>(0);
}  // namespace
