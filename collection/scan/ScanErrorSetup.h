#pragma once
// The set-up data handed to ScanError_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class ScanErrorSetup : public DialogSetUpData {};
