#include "painting/skb/SkBColoring_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<SkBColoring_Ctrl>(0);
}  // namespace
