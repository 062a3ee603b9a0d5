/*
 * Turns being enabled, or a direct call, into one play request to the manager.
 */
#include "content/audio/SoundTrigger.h"

#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"

void SoundTrigger::OnEnable() {
    if (AutoPlay) PlaySound();
}

void SoundTrigger::PlaySound() {
    SoundManager* sound = Manager::SoundManager();
    if (!sound) return;
    // Index 5 on a three-clip item plays clip 2.
    if (SoundIndex < 0)
        sound->PlaySound(SoundFX);
    else
        sound->PlaySound(SoundFX, SoundIndex, {}, engine::Vector3(), false);
}
