#pragma once
// ExitAppConfirm: turns the device's back key (Escape) into the question whether to quit the app.
// While the question is open the key asks nothing more; a yes ends the app with status 0, a no
// lets the next back key ask again. Before the dialog manager has initialised (the splash and
// start-up) the key asks nothing, nor while an active UIBackButton is shown (that one takes it).

#include "engine/core/Component.h"

class ExitAppConfirm : public engine::Component {
public:
    static constexpr const char* kTitleKey = "General_ExitTitle";
    static constexpr const char* kMessageKey = "General_ExitMessage";

    // Opens the question unless one is open.
    void TriggerExitApp();
    // The answer: a yes quits the app; either way the question is no longer open.
    void OnConfirmMessage(bool close);

    bool Confirming() const { return _confirming; }

protected:
    void Update() override;

private:
    bool _confirming = false;
};
