#pragma once
// The set-up data handed to PetViewer_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class PetViewSetUp : public DialogSetUpData {};
