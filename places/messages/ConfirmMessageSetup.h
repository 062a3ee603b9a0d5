#pragma once
// The set-up data handed to ConfirmMessage_Ctrl before it is shown: the question's title and
// text, already translated, and the callback that receives the answer (true for yes; may be
// empty).

#include <functional>
#include <string>
#include <utility>

#include "places/dialogs/DialogSetUpData.h"

class ConfirmMessageSetup : public DialogSetUpData {
public:
    ConfirmMessageSetup(std::string title, std::string message, std::function<void(bool)> callBack = {})
        : _title(std::move(title)), _message(std::move(message)), _callBack(std::move(callBack)) {}

    std::string _title;
    std::string _message;
    std::function<void(bool)> _callBack;
};
