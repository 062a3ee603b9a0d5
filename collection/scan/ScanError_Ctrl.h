#pragma once
// The scanner's message: a title, a description and two buttons, "RetryButton" and
// "CancelButton". Retry calls the callback with true and removes the message; cancel calls it
// with false only (the callback removes the screens). Enter and Exit answer at once.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"

class ScanError_Ctrl : public DialogController {
public:
    engine::Ref<engine::Text> ErrorTitle;
    engine::Ref<engine::Text> ErrorDescription;
    engine::Ref<engine::Text> RetryButtonText;
    engine::Ref<engine::Text> CancelButtonText;

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override { Entered(); }
    void Exit() override { Exited(); }
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    void HandleRetry();
    void HandleCancel();

private:
    std::function<void(bool)> _callback;
};
