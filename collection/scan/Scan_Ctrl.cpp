#include "collection/scan/Scan_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<Scan_Ctrl>(0);
}  // namespace
