#pragma once
// The set-up data handed to GenericMessage_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class GenericMessageSetup : public DialogSetUpData {};
