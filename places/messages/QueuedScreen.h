#pragma once
// The base of the message screens that show one record at a time and queue the others
// (MessageQueue): Screen is the screen class itself, Setup its set-up record.
//
// Offer: SetData takes a Setup; it is shown at once when no other one is open, else it waits
// (logged with the screen's WaitingLine). Enter: the entering instance owns the current record,
// shows it (Show) and reports Entered. Leaving: Exit runs the screen's Leaving, reports Exited,
// then shows the screen again for the next waiting record; an instance destroyed without exiting
// hands the queue on in the same way. There is no entry or exit animation.

#include <memory>
#include <string>

#include "core/managers/Manager.h"
#include "core/util/RunValue.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "places/dialogs/DialogController.h"
#include "places/dialogs/DialogManager.h"
#include "places/messages/MessageQueue.h"

template <class Screen, class Setup>
class QueuedScreen : public DialogController {
public:
    engine::Routine Initialize() override { co_return; }
    void Terminate() override {}

    // Shows the current record and reports Entered.
    void Enter() override {
        _exited = false;
        if (std::shared_ptr<Setup> current = Waiting.Value().Entered(this)) Show(*current);
        Entered();
    }

    // Runs Leaving, reports Exited, then shows the next waiting record.
    void Exit() override {
        _exited = true;
        Leaving();
        const bool another = Waiting.Value().Left(this);
        const std::string canvas = Canvas();
        Exited();
        if (another) ShowAgain(canvas);
    }

    // Takes a Setup: shown at once when no other one is open, else it waits.
    void SetData(std::shared_ptr<DialogSetUpData> data) override {
        auto setup = std::dynamic_pointer_cast<Setup>(data);
        if (!setup) {
            engine::Log::Warning(std::string("[Messages] ") + Screen::kScreenName +
                                 " was given set-up data of another screen.");
            return;
        }
        auto& waiting = Waiting.Value();
        if (!waiting.Offer(setup)) {
            engine::Log::Info(WaitingLine(*setup));
            return;
        }
        if (IsEntering() || IsActive()) waiting.Entered(this);  // an open screen without a record takes it
        Show(*setup);
    }

    // Records waiting for the open one.
    static int WaitingCount() { return Waiting.Value().WaitingCount(); }

protected:
    QueuedScreen() = default;

    // Puts the record on the screen.
    virtual void Show(const Setup& setup) = 0;
    // Runs as the screen leaves, before Exited is reported.
    virtual void Leaving() {}
    // The line logged when a record has to wait.
    virtual std::string WaitingLine(const Setup& setup) const = 0;

    void OnDestroy() override {
        if (_exited) return;
        auto& waiting = Waiting.Value();
        const bool another = waiting.Owns(this) ? waiting.Left(this) : waiting.Abandoned(!OthersAlive());
        if (another) ShowAgain(Canvas());
    }

private:
    struct WaitingTag;
    static inline RunValue<MessageQueue<Setup>, WaitingTag> Waiting;

    // Another instance of this screen class exists and is not going.
    bool OthersAlive() const {
        for (Screen* other : FindObjectsOfType<Screen>(true))
            if (other != this && !other->gameObject()->IsDestroyPending()) return true;
        return false;
    }
    // The screen shown again for the next waiting record, unless the dialog manager is going.
    static void ShowAgain(const std::string& canvas) {
        DialogManager* dialogs = Manager::DialogManager();
        if (dialogs == nullptr || dialogs->gameObject()->IsDestroyPending() || !dialogs->isActiveAndEnabled()) return;
        dialogs->Show<Screen>(canvas.empty() ? DialogManager::kDefaultCanvasId : canvas);
    }

    bool _exited = false;
};
