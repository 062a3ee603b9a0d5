#include "places/messages/GenericMessage_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<GenericMessage_Ctrl>(80);
}  // namespace
