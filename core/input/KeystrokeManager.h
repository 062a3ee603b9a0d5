#pragma once
// Keeps the listeners of keystrokes and delivers key-downs to them in the order they were
// added (a listener added twice hears a key twice; see HandlerList for changes during a
// delivery). Every frame it hears the platform's key-downs of letters and digits (a key the
// runner presses or the window forwards) and delivers them as OnKeyDown does.

#include <optional>

#include "core/input/InputKey.h"
#include "core/input/Keystroke.h"
#include "core/managers/ManagerBase.h"
#include "core/util/HandlerList.h"
#include "engine/input/Input.h"

class KeystrokeManager : public ManagerBase {
public:
    void AddKeyListener(const InputKey& listener);
    // Takes out the last entry equal to the listener (same object and method), if any.
    void RemoveKeyListener(const InputKey& listener);
    void OnKeyDown(Keystroke key);

    engine::Routine Initialize() override;
    void Update() override;

    // The keystroke of a platform key, or nothing for keys without one.
    static std::optional<Keystroke> FromKeyCode(engine::KeyCode key);

private:
    HandlerList<InputKey> _keyListeners;
};
