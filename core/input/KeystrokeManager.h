#pragma once
// Keeps the listeners of keystrokes and delivers key-downs to them in the order they were
// added (a listener added twice hears a key twice; see HandlerList for changes during a
// delivery). The platform keyboard is not polled, so key-downs arrive only through OnKeyDown.

#include "core/input/InputKey.h"
#include "core/input/Keystroke.h"
#include "core/managers/ManagerBase.h"
#include "core/util/HandlerList.h"

class KeystrokeManager : public ManagerBase {
public:
    void AddKeyListener(const InputKey& listener);
    // Takes out the last entry equal to the listener (same object and method), if any.
    void RemoveKeyListener(const InputKey& listener);
    void OnKeyDown(Keystroke key);

    engine::Routine Initialize() override;

private:
    HandlerList<InputKey> _keyListeners;
};
