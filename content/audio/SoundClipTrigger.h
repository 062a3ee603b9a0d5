#pragma once
// Plays a raw audio clip when enabled (AutoPlay) or on PlaySound, remembering the newest
// instance. A looping clip is stopped before it plays again and when the trigger is disabled, so
// enable cycles never leave a loop behind; any clip stops when the trigger is destroyed.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class SoundClipTrigger : public engine::Component {
public:
    // Scene data.
    std::shared_ptr<engine::AudioClip> SoundClip;
    bool AutoPlay = true;
    bool Loop = false;
    float Volume = 1.0f;

    void PlaySound();
    void StopSound();

    const std::string& SoundInstance() const { return _soundId; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string _soundId;
};
