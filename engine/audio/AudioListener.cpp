/*
 * Keeps the listener on the mixer's list while it is enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Services.h"

namespace engine {

AudioListener::AudioListener() = default;
AudioListener::~AudioListener() = default;

void AudioListener::OnEnable() { Services::Get<AudioMixer>().AddListener(this); }

void AudioListener::OnDisable() {
    // Find allows for there being no mixer, when nothing needs removing.
    if (AudioMixer* mixer = Services::Find<AudioMixer>()) mixer->RemoveListener(this);
}

}  // namespace engine
