#include "content/audio/MusicManager.h"

#include "engine/core/Log.h"

engine::Routine MusicManager::Initialize() { co_return; }

void MusicManager::ToggleMusic(bool on) {
    _musicOn = on;
    engine::Log::Info(std::string("[MusicMgr] Music ") + (on ? "on" : "off"));
}
