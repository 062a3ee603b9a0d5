#pragma once
// The one-button message: a title and a text, closed by its button ("CloseButton"), which
// removes the screen; leaving runs the message's close action once, before Exited is reported.
// There is no entry or exit animation.
//
// A message shown while another is open waits until that one is closed, then shows (the screen
// instance is reused or made anew for it): each caller's close action runs for its own message
// (the queue's protocol: QueuedScreen.h).
//
// A hidden tap area ("DebugTapArea") opens the debug view ("DebugViewer") on the fourth tap
// within 2 s of the first; a slower series starts over.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "places/messages/GenericMessageSetup.h"
#include "places/messages/QueuedScreen.h"

class GenericMessage_Ctrl : public QueuedScreen<GenericMessage_Ctrl, GenericMessageSetup> {
public:
    static constexpr const char* kScreenName = "GenericMessage_Ctrl";
    static constexpr int kDebugTapsToOpen = 4;
    static constexpr float kDebugTapWindow = 2.0f;

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Text> DebugMessage;
    engine::Ref<engine::GameObject> DebugViewer;

    // The closing button: removes the message.
    void HandleClose();
    void DebugTap();
    void ShowDebugView();
    void HideDebugView();

    int DebugTaps() const { return _debugTaps; }
    float TapTimer() const { return _tapTimer; }

protected:
    void Update() override;
    void Show(const GenericMessageSetup& setup) override;
    // Runs the close action once. Taken first: it may show another message, which then waits or is
    // made anew.
    void Leaving() override;
    std::string WaitingLine(const GenericMessageSetup& setup) const override;

private:
    std::function<void()> _closeAction;
    int _debugTaps = 0;
    float _tapTimer = 0.0f;
};
