#include "core/input/KeystrokeManager.h"

void KeystrokeManager::AddKeyListener(const InputKey& listener) {
    if (listener) _keyListeners.push_back(listener);
}

void KeystrokeManager::RemoveKeyListener(const InputKey& listener) {
    for (auto i = _keyListeners.size(); i-- > 0;) {
        if (_keyListeners[i] == listener) {
            _keyListeners.erase(_keyListeners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void KeystrokeManager::OnKeyDown(Keystroke key) {
    const std::vector<InputKey> listeners = _keyListeners;
    for (const auto& listener : listeners) listener(key);
}

engine::Routine KeystrokeManager::Initialize() { co_return; }
