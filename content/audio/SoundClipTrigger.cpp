/*
 * Plays one raw clip through SoundManager and keeps the newest instance id for stopping it.
 */
#include "content/audio/SoundClipTrigger.h"

#include "content/audio/SoundManager.h"
#include "content/audio/SpatializeInfo.h"
#include "core/managers/Manager.h"

void SoundClipTrigger::OnEnable() {
    if (AutoPlay) PlaySound();
}

void SoundClipTrigger::PlaySound() {
    if (!SoundClip) return;
    SoundManager* sound = Manager::SoundManager();
    if (!sound) return;
    if (Loop) StopSound();  // one loop at a time
    // Without Loop earlier plays run on beside the new one, and only the newest can still be
    // stopped here.
    _soundId = sound->PlaySoundClip(SoundClip, Volume, Loop, SpatializeInfo{}, {}, false);
}

void SoundClipTrigger::StopSound() {
    if (_soundId.empty()) return;
    // The id may belong to a clip that has already ended; SoundManager ignores such an id.
    if (SoundManager* sound = Manager::SoundManager()) sound->StopSound(_soundId);
    _soundId.clear();
}

void SoundClipTrigger::OnDisable() {
    if (Loop) StopSound();
}

void SoundClipTrigger::OnDestroy() { StopSound(); }
