#include "places/onboarding/OnboardingGesturePlayer_Ctrl.h"

#include "places/dialogs/DialogScreenTable.h"

namespace {
const bool kRegistered = DialogScreenTable::Add<OnboardingGesturePlayer_Ctrl>(70);
}  // namespace
