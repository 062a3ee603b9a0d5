/*
 * Polls each frame for an active place and then requests the sound once. _played is the latch
 * between Update and the sound's end action: Update sets it, and with Loop the end action clears
 * it so that the next Update plays again.
 */
#include "content/audio/PlaySound.h"

#include "content/audio/SoundHooks.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "engine/core/Transform.h"

void PlaySound::OnEnable() { _played = false; }

void PlaySound::Update() {
    if (animDriven || _played) return;
    const std::optional<SoundHooks::Place> place = SoundHooks::CurrentPlace();
    if (!place || !place->active) return;
    SoundManager* sound = Manager::SoundManager();
    // Returning before _played is set makes the next frame try again.
    if (!sound) return;
    const engine::Vector3 position = OffsetToCamera ? CameraDepthPosition() : transform()->position();
    // A weak handle, since the sound can end after this component is gone.
    const engine::Ref<PlaySound> self(this);
    // A request that starts nothing runs this at once, before _played is set: no replay.
    sound->PlaySound(SFX, [self] {
        if (self && self->Loop) self->_played = false;
    }, position);
    _played = true;
}

void PlaySound::PlaySoundClip() {
    if (SoundManager* sound = Manager::SoundManager()) sound->PlaySound(SFX, {}, transform()->position());
}

void PlaySound::PlaySoundClipWithCameraOffset() {
    if (SoundManager* sound = Manager::SoundManager()) sound->PlaySound(SFX, {}, CameraDepthPosition());
}

void PlaySound::OnDisable() {
    // Raw clips run under Unkknown as well, so StopSounds with it would stop clips of other
    // components.
    if (SFX == SoundId::Unkknown) return;
    if (SoundManager* sound = Manager::SoundManager()) sound->StopSounds(SFX);
}

void PlaySound::OnDestroy() {
    if (!ManagerDirector::Inst() || !Loop) return;
    if (SoundManager* sound = Manager::SoundManager()) sound->StopSounds(SFX);
}

engine::Vector3 PlaySound::CameraDepthPosition() const {
    engine::Vector3 position = transform()->position();
    if (const std::optional<SoundHooks::Place> place = SoundHooks::CurrentPlace())
        if (engine::Camera* camera = place->camera.Get()) position.z = camera->transform()->position().z;
    // An object at (3, 4, 10) with the camera at z = -10 gives (3, 4, -10); without a place or
    // camera the object's own z stays.
    return position;
}
