#pragma once
// The set-up data handed to Scan_Ctrl before it is shown.

#include "places/dialogs/DialogSetUpData.h"

class ScanSetupData : public DialogSetUpData {
public:
    bool ShowCloseButton = false;
};
