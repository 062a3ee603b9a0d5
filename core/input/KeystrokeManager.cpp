/*
 * Turns the platform's key-downs of each frame into keystrokes and hands them to the listeners; a
 * key without a keystroke is dropped.
 */
#include "core/input/KeystrokeManager.h"

void KeystrokeManager::AddKeyListener(const InputKey& listener) { _keyListeners.Add(listener); }

void KeystrokeManager::RemoveKeyListener(const InputKey& listener) { _keyListeners.Remove(listener); }

void KeystrokeManager::OnKeyDown(Keystroke key) { _keyListeners.Deliver(key); }

engine::Routine KeystrokeManager::Initialize() { co_return; }

std::optional<Keystroke> KeystrokeManager::FromKeyCode(engine::KeyCode key) {
    const int code = static_cast<int>(key);
    // The offset relies on the letters being consecutive in both enums: KeyCode C lies 2 past A
    // and becomes Keystroke C.
    if (key >= engine::KeyCode::A && key <= engine::KeyCode::Z)
        return static_cast<Keystroke>(static_cast<int>(Keystroke::A) + (code - static_cast<int>(engine::KeyCode::A)));
    // Zero follows Nine in Keystroke, so it cannot share the offset of the other digits; Alpha4
    // lies 3 past Alpha1 and gives Four.
    if (key == engine::KeyCode::Alpha0) return Keystroke::Zero;
    if (key >= engine::KeyCode::Alpha1 && key <= engine::KeyCode::Alpha9)
        return static_cast<Keystroke>(static_cast<int>(Keystroke::One) + (code - static_cast<int>(engine::KeyCode::Alpha1)));
    return std::nullopt;
}

void KeystrokeManager::Update() {
    // A copy: a listener may press keys or end the frame's list meanwhile.
    const std::vector<engine::KeyCode> keys = engine::Input::KeysDown();
    for (engine::KeyCode key : keys)
        if (std::optional<Keystroke> stroke = FromKeyCode(key)) OnKeyDown(*stroke);
}
