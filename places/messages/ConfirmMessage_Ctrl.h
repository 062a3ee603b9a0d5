#pragma once
// The yes/no question: a title and a text with a yes button ("OkButton") and a no button
// ("CancelButton"). An answer runs the question's callback with it, then removes the screen.
// There is no entry or exit animation, and leaving runs nothing.
//
// A question shown while another is open waits until that one is answered (or removed), then
// shows: each caller's callback hears the answer to its own question.

#include <functional>
#include <memory>
#include <string>

#include "core/util/RunValue.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"
#include "places/messages/ConfirmMessageSetup.h"
#include "places/messages/MessageQueue.h"

class ConfirmMessage_Ctrl : public DialogController {
public:
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Message;

    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    // Shows the current question and reports Entered.
    void Enter() override;
    // Reports Exited, then shows the next waiting question.
    void Exit() override;
    // Takes a ConfirmMessageSetup: shown at once when no other question is open, else it waits.
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    void HandleOk() { Close(true); }
    void HandleCancel() { Close(false); }
    // Runs the callback with the answer (once per question), then removes the question.
    void Close(bool ok);

    // Questions waiting for the open one.
    static int WaitingCount() { return Waiting.Value().WaitingCount(); }

protected:
    void OnDestroy() override;

private:
    struct WaitingTag;
    static inline RunValue<MessageQueue<ConfirmMessageSetup>, WaitingTag> Waiting;

    void ShowQuestion(const ConfirmMessageSetup& setup);
    // Another instance of this screen class exists and is not going.
    bool OthersAlive() const;
    // The screen shown again for the next waiting message, unless the dialog manager is going.
    void ShowAgain(const std::string& canvas);

    std::function<void(bool)> _callback;
    bool _exited = false;
};
