/*
 * Registers AgeGateSkB_Ctrl with the base gate's modules and content.
 */
#include "places/agegate/AgeGateSkB_Ctrl.h"

#include "core/managers/Manager.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<AgeGateSkB_Ctrl>(
    90, AgeGate_Ctrl::ModuleTemplates(), [](AgeGateSkB_Ctrl& gate) { AgeGate_Ctrl::BuildContent(gate); });
}  // namespace

// Dialogs are removed by type, so the base version would ask for AgeGate_Ctrl instead.
void AgeGateSkB_Ctrl::RemoveGate() {
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Remove<AgeGateSkB_Ctrl>();
}
