#pragma once
// The one-button message: a title and a text, closed by its button ("CloseButton"), which
// removes the screen; leaving runs the message's close action once, before Exited is reported.
// There is no entry or exit animation.
//
// A message shown while another is open waits until that one is closed, then shows (the screen
// instance is reused or made anew for it): each caller's close action runs for its own message.
//
// A hidden tap area ("DebugTapArea") opens the debug view ("DebugViewer") on the fourth tap
// within 2 s of the first; a slower series starts over.

#include <functional>
#include <memory>
#include <string>

#include "core/util/RunValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "places/dialogs/DialogController.h"
#include "places/messages/GenericMessageSetup.h"
#include "places/messages/MessageQueue.h"

class GenericMessage_Ctrl : public DialogController {
public:
    static constexpr int kDebugTapsToOpen = 4;
    static constexpr float kDebugTapWindow = 2.0f;

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Text> DebugMessage;
    engine::Ref<engine::GameObject> DebugViewer;

    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}
    // Shows the current message and reports Entered.
    void Enter() override;
    // Runs the close action, reports Exited, then shows the next waiting message.
    void Exit() override;
    // Takes a GenericMessageSetup: shown at once when no other message is open, else it waits.
    void SetData(std::shared_ptr<DialogSetUpData> data) override;

    // The closing button: removes the message.
    void HandleClose();
    void DebugTap();
    void ShowDebugView();
    void HideDebugView();

    int DebugTaps() const { return _debugTaps; }
    float TapTimer() const { return _tapTimer; }
    // Messages waiting for the open one.
    static int WaitingCount() { return Waiting.Value().WaitingCount(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct WaitingTag;
    static inline RunValue<MessageQueue<GenericMessageSetup>, WaitingTag> Waiting;

    void ShowMessage(const GenericMessageSetup& setup);
    // Another instance of this screen class exists and is not going.
    bool OthersAlive() const;
    // The screen shown again for the next waiting message, unless the dialog manager is going.
    void ShowAgain(const std::string& canvas);

    std::function<void()> _closeAction;
    int _debugTaps = 0;
    float _tapTimer = 0.0f;
    bool _exited = false;
};
