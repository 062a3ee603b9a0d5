#pragma once
// The set-up data handed to ConfirmMessage_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class ConfirmMessageSetup : public DialogSetUpData {};
