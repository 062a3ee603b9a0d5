#pragma once
// The set-up data handed to ScanError_Ctrl before it is shown: its texts and the answer's
// callback (true = retry, false = cancel).

#include <functional>
#include <string>

#include "places/dialogs/DialogSetUpData.h"

class ScanErrorSetup : public DialogSetUpData {
public:
    std::string _title;
    std::string _message;
    std::function<void(bool)> _callBack;
};
