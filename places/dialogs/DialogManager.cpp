#include "places/dialogs/DialogManager.h"

#include "core/signals/Signal.h"
#include "engine/core/Log.h"

engine::Routine DialogManager::Initialize() {
    engine::Log::Info("[DialogMgr] Initialize");
    co_await engine::NextFrame();
    Signal::Send<SignalType::DialogManagerInitialized>();
}

void DialogManager::LogRequest(const char* what, const std::string& id, const std::string& canvas) {
    std::string line = std::string("[DialogMgr] ") + what + ": " + id;
    if (!canvas.empty()) line += " on " + canvas;
    engine::Log::Info(line);
}
