#include "content/audio/SoundManager.h"

#include "engine/core/Log.h"

// Stand-in bodies: nothing plays yet; every request starts nothing and runs its end action.

std::string SoundManager::PlaySound(SoundId, EndAction endAction, engine::Vector3, bool, bool) {
    if (endAction) endAction();
    return {};
}

std::string SoundManager::PlaySound(SoundId, int, EndAction endAction, engine::Vector3, bool) {
    if (endAction) endAction();
    return {};
}

std::string SoundManager::PlaySoundClip(std::shared_ptr<engine::AudioClip>, float, bool, SpatializeInfo,
                                        EndAction endAction, bool) {
    if (endAction) endAction();
    return {};
}

std::string SoundManager::PlayPetVoiceSound(PetWeight, SoundId) { return {}; }
void SoundManager::StopSound(const std::string&) {}
void SoundManager::StopSounds(SoundId) {}
void SoundManager::StopAllSounds() {}
bool SoundManager::IsPlaying(const std::string&) const { return false; }
void SoundManager::AdjustVolume(const std::string&, float) {}
float SoundManager::GetVolumeAdjustment(const std::string&) const { return 0.0f; }
engine::AudioSource* SoundManager::GetAudioSource(const std::string&) const { return nullptr; }
void SoundManager::ToggleSound(bool on) { _sfxOn = on; }
engine::AudioSource* SoundManager::LoopSound(std::shared_ptr<engine::AudioClip>, float, SpatializeInfo) { return nullptr; }
void SoundManager::EndLoop(engine::AudioSource*) {}
engine::Routine SoundManager::AddLabel(std::string) { co_return; }
void SoundManager::RemoveLabel(const std::string&) {}
void SoundManager::PrintLoadedItems() const { engine::Log::Warning("Loaded Audio Items"); }
std::shared_ptr<AudioItem> SoundManager::FindItem(const std::string&) const { return nullptr; }

int SoundManager::PlaySoundSequence(std::vector<SoundId>, EndAction endAction) {
    if (endAction) endAction();
    return static_cast<int>(_soundSequences.size());
}

void SoundManager::StopSoundSequence(int) {}
void SoundManager::StopAllStopSoundSequences() {}

engine::Routine SoundManager::Initialize() { co_await engine::NextFrame(); }
engine::Routine SoundManager::Activiate() { co_return; }

engine::Routine SoundManager::Shutdown() {
    HandleFail("SoundManager shut down is not implemented.");
    co_return;
}

int SoundManager::SlotOf(const std::string&) const { return -1; }
