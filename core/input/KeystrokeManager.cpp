#include "core/input/KeystrokeManager.h"

void KeystrokeManager::AddKeyListener(const InputKey& listener) { _keyListeners.Add(listener); }

void KeystrokeManager::RemoveKeyListener(const InputKey& listener) { _keyListeners.Remove(listener); }

void KeystrokeManager::OnKeyDown(Keystroke key) { _keyListeners.Deliver(key); }

engine::Routine KeystrokeManager::Initialize() { co_return; }
