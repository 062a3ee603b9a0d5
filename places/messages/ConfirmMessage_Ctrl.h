#pragma once
// The yes/no question: a title and a text with a yes button ("OkButton") and a no button
// ("CancelButton"). An answer runs the question's callback with it, then removes the screen.
// There is no entry or exit animation, and leaving runs nothing.
//
// A question shown while another is open waits until that one is answered (or removed), then
// shows: each caller's callback hears the answer to its own question (the queue's protocol:
// QueuedScreen.h).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "places/messages/ConfirmMessageSetup.h"
#include "places/messages/QueuedScreen.h"

class ConfirmMessage_Ctrl : public QueuedScreen<ConfirmMessage_Ctrl, ConfirmMessageSetup> {
public:
    static constexpr const char* kScreenName = "ConfirmMessage_Ctrl";

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Message;

    void HandleOk() { Close(true); }
    void HandleCancel() { Close(false); }
    // Runs the callback with the answer (once per question), then removes the question.
    void Close(bool ok);

protected:
    void Show(const ConfirmMessageSetup& setup) override;
    // Leaving runs nothing: an unanswered question's callback is dropped.
    void Leaving() override { _callback = nullptr; }
    std::string WaitingLine(const ConfirmMessageSetup& setup) const override;

private:
    std::function<void(bool)> _callback;
};
