#include "collection/reveal/PetReveal_Ctrl.h"

#include "collection/reveal/RevealDotModule.h"
#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<PetReveal_Ctrl>(0, {RevealDotModule::Template()});
}  // namespace
