#pragma once
// The set-up data handed to GenericMessage_Ctrl before it is shown: the title and the message,
// already translated, and the action run when the message closes (may be empty).

#include <functional>
#include <string>
#include <utility>

#include "places/dialogs/DialogSetUpData.h"

class GenericMessageSetup : public DialogSetUpData {
public:
    GenericMessageSetup(std::string title, std::string message, std::function<void()> callBack = {})
        : _title(std::move(title)), _message(std::move(message)), _callBack(std::move(callBack)) {}

    std::string _title;
    std::string _message;
    std::function<void()> _callBack;
};
