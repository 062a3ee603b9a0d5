#pragma once
// The set-up data handed to PetReveal_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class PetRevealSetUp : public DialogSetUpData {};
