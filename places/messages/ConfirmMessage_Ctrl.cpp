#include "places/messages/ConfirmMessage_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<ConfirmMessage_Ctrl>(80);
}  // namespace
