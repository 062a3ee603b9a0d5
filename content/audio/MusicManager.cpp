#include "content/audio/MusicManager.h"

// Stand-in bodies: the switch is kept, nothing plays yet.

void MusicManager::PlayMusic(MusicId, float, bool) {}
void MusicManager::StopMusic(float) {}
void MusicManager::ToggleMusic(bool on) { _musicOn = on; }

SoundId MusicManager::SoundOf(MusicId music) {
    return EnumUtils::ParseEnum<SoundId>(EnumUtils::ToString(music), true);
}

engine::Routine MusicManager::Initialize() { co_return; }

engine::Routine MusicManager::RunAssetLoad() {
    _currMusic = MusicId::Unknown;
    _soundInstanceId.clear();
    co_await engine::NextFrame();
}

void MusicManager::OnDestroy() {}
